// The sound of the sweep (sound=on): one plot step's share of the tone and
// the ticks, made from the motion after the step and handed to the platform.
#pragma once

void SetSoundOn(bool on);
bool SoundOn();
// Called after every drawn plot step; does nothing while the sound is off.
void SoundForPlotStep();
