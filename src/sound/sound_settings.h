// The player's three volumes as the settings hold them at this moment. Every
// channel reads them when its volume is set, so a change in the options
// dialog reaches the next effect, the next commentary line and the music on
// its next frame.
//
// Before the settings record exists (tests, tools) the values of a new
// settings record are used.
#pragma once

float effectsVolumeSetting();
float musicVolumeSetting();
float commentVolumeSetting();
