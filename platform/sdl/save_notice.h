// A small line for the grown-up at the foot of the window while the settings
// store cannot keep what is earned (read-only folder, full disk). It takes no
// taps: the child plays on underneath.
#pragma once

namespace tw::sdl {

class Renderer;

/// Draws the notice when saving fails; nothing otherwise.
void draw_save_notice(Renderer& r);

}  // namespace tw::sdl
