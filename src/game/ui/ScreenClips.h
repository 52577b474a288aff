#pragma once
// The animation clips of the screens: text pops, the character's hit and heal, the black fades
// of screen switches and the camera slides.
void RegisterScreenClips();
