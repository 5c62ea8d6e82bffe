#pragma once

#include <string>

#include "Picture.h"

// Writes the square (x0, y0, side) of the snapshot as a scalable picture of
// `pixels` nominal size: the most common colour as the background, every
// column or row that one colour mostly fills as a straight line, and each
// colour's curves as stroked paths along their middle, as thick as the
// thinnest run of that colour. Returns false if the file cannot be written.
bool WriteTracedSvg(const std::string& path, const Picture& snapshot, int x0, int y0, int side,
                    int pixels);
