// Where the game runs in a web page (WebAssembly) instead of a desktop window:
// the few things a browser does its own way. The window code calls these at
// named points; on the desktop they are never reached (`kInPage` is false) and
// the window keeps its own loop, files and URL opener.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace tw::sdl::browser {

#ifdef __EMSCRIPTEN__
inline constexpr bool kInPage = true;
#else
inline constexpr bool kInPage = false;
#endif

/// One frame of the page: it gets the seconds since the last one and answers
/// how long the page may sleep before the next is due (0: draw the next
/// animation frame; infinity: until an event arrives; below 0: stop for good).
using Frame = std::function<double(double elapsed)>;
/// Called when a sleep ends (by an event or its time), with the seconds slept.
using Woke = std::function<void(double slept)>;

/// Hands the frame loop to the browser and returns at once. While asleep the
/// page asks for no animation frame at all; any SDL event or the due time wakes it.
void run_frames(Frame frame, Woke woke);

/// The folder the settings store lives in: kept in IndexedDB by the page.
std::filesystem::path save_folder();

/// Copies the save folder to IndexedDB; `done(true)` once it has got there,
/// `done(false)` when the browser refuses (private mode, a full quota).
/// Requests made while a copy runs are answered by the next copy.
void persist(std::function<void(bool reached)> done);

/// Full screen on or off through the browser's own full-screen API.
void toggle_fullscreen();

/// The size the page gives the game's canvas, in CSS pixels.
void canvas_size(int& width, int& height);

/// The game has drawn its first frame: the loading figure goes.
void first_frame_shown();

/// A scripted run ended with `code` (for the page's tests).
void script_finished(int code);

}  // namespace tw::sdl::browser
