// The one header the program includes for screen, input, time and printer.
//
// The platform is a stack of libraries of its own (docs/architecture.md);
// this header gathers what the program may use of them: the core (video
// modes, windows, drawing, text, saving areas, keyboard, mouse, time, the
// status line and the printer channel), the modal widgets (menu bar, choice
// lists, alert boxes, line input) and the measured data's hand-over to the
// saving keys. The devices below the core are chosen by the programs' main
// files, never here.
#pragma once

#include "platform/core/Core.h"
#include "platform/export/MeasuredDataSource.h"
#include "platform/widgets/Description.h"
#include "platform/widgets/Widgets.h"
