/*
 * Runs the game in an SDL window. Each turn of the loop handles the waiting events, steps the host
 * by the time since the last turn, draws, and sleeps off what is left of the shortest frame. Mouse
 * positions are turned into points of the scene before use, and an open input overlay takes new
 * presses in place of the scene. Minimizing stops the drawing and sends the host to the
 * background, while the steps go on.
 */
#include "host/window/Window.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>
#include <utility>

#include "host/Host.h"
#include "host/scene/Scene.h"
#include "host/window/InputOverlay.h"
#include "host/window/Renderer.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// Holds the rate down where there is no vsync; a little under a 60th of a second, so as never to miss one.
constexpr std::chrono::microseconds kShortestFrame{16'300};
constexpr float kWheelStep = 60;
constexpr float kShareOfDesktop = 0.92F;

class Video {
 public:
  // The screensaver hint is read while video starts, so it has to be set before SDL_Init. A failed
  // start is only noted here, for hasDisplay to report.
  Video() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    started_ = SDL_Init(SDL_INIT_VIDEO) == 0;
  }
  ~Video() { SDL_Quit(); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  // Without a display SDL falls back on a driver that shows nothing, which only counts if it was asked for.
  bool hasDisplay() const {
    // Without video the driver's name is null, which a string_view can't be made from.
    if (!started_) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
  }

 private:
  bool started_ = false;
};

// Shrinks the window to fit the desktop's height but never enlarges it. With 1080 usable rows, a
// screen of 720 by 1280 gets zoom 1080 * 0.92 / 1280 = 0.776 and a window of 558 by 993. If the
// bounds can't be had, the zoom stays 1.
SdlPtr<SDL_Window> openWindow(Size screen) {
  SDL_Rect desktop{};
  float zoom = 1;
  if (SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    zoom = std::min(zoom, static_cast<float>(desktop.h) * kShareOfDesktop / screen.height);
  }
  return own(SDL_CreateWindow("rpg-client", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(screen.width * zoom), static_cast<int>(screen.height * zoom),
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
             "open the window");
}

class GameWindow {
 public:
  explicit GameWindow(Host& host)
      : host_(host),
        window_(openWindow(host.scene().windowSize())),
        target_(own(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "draw in the window")),
        renderer_(*target_, host.content(), host.scene().windowSize()),
        input_(host.os(), host.scene()) {}

  void run(std::optional<int> frames) {
    auto previous = SteadyClock::now();
    for (long frame = 0; !closed_ && (!frames || frame < *frames); ++frame) {
      const auto now = SteadyClock::now();
      for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
      host_.step(std::chrono::duration<float>(now - previous).count());
      if (!minimized_) draw();
      previous = now;
      // Where presenting has waited for a 60 Hz vsync, this time is already past and the sleep
      // ends at once. While minimized nothing is presented, and this alone holds the loop back.
      std::this_thread::sleep_until(now + kShortestFrame);
    }
  }

 private:
  void draw() {
    renderer_.beginFrame();
    renderer_.draw(host_.scene().root());
    input_.draw(renderer_);
    renderer_.endFrame();
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setMinimized(true);
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) setMinimized(false);
        if (event.window.event == SDL_WINDOWEVENT_MAXIMIZED) setMinimized(false);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) handleButton(event.button);
        break;
      case SDL_MOUSEMOTION:
        pointAt(event.motion.x, event.motion.y);
        if (touching_) host_.scene().touchMoved(pointer_);
        break;
      case SDL_MOUSEWHEEL:
        if (!input_.isOpen()) host_.scene().scroll(pointer_, event.wheel.preciseY * kWheelStep);
        break;
      case SDL_KEYDOWN:
        handleKey(event.key);
        break;
      case SDL_TEXTINPUT:
        input_.type(event.text.text);
        break;
      default:
        break;
    }
  }

  // A release counts only if its press reached the scene. A tap on the overlay leaves touching_
  // false, so its release is dropped, while a touch begun before the overlay opened still gets its
  // end.
  void handleButton(const SDL_MouseButtonEvent& event) {
    pointAt(event.x, event.y);
    if (event.state == SDL_RELEASED) {
      if (std::exchange(touching_, false)) host_.scene().touchEnded(pointer_);
    } else if (input_.isOpen()) {
      input_.tap(pointer_);
    } else {
      touching_ = true;
      host_.scene().touchBegan(pointer_);
    }
  }

  void handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // A held Escape sends repeats, which would otherwise go back several times for one press.
    if (key == SDLK_ESCAPE && !event.repeat) {
      input_.isOpen() ? input_.cancel() : host_.pressBackKey();
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
      (event.keysym.mod & KMOD_SHIFT) ? input_.type("\n") : input_.confirm();
    } else if (key == SDLK_BACKSPACE) {
      input_.eraseLastCharacter();
    } else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL) && input_.isOpen()) {
      if (const SdlPtr<char> text{SDL_GetClipboardText()}) input_.type(text.get());
    }
  }

  // The mouse counts in the window's points, which on a dense display are more than a pixel each.
  void pointAt(int x, int y) {
    int points = 1;
    int pixels = 1;
    SDL_GetWindowSize(window_.get(), &points, nullptr);
    SDL_GetRendererOutputSize(target_.get(), &pixels, nullptr);
    // A window 800 points wide with 1600 pixels of output has density 2, so the mouse at 100 is
    // over pixel 200.
    const float density = static_cast<float>(pixels) / static_cast<float>(points);
    pointer_ = renderer_.toScene(Point{static_cast<float>(x), static_cast<float>(y)} * density);
  }

  // Repeated states are dropped, so the host hears of each change once. A touch under way is
  // cancelled before the host goes to the background, and a release that follows finds touching_
  // false.
  void setMinimized(bool minimized) {
    if (std::exchange(minimized_, minimized) == minimized) return;
    if (std::exchange(touching_, false)) host_.scene().touchCancelled(pointer_);
    minimized ? host_.enterBackground() : host_.enterForeground();
  }

  Host& host_;
  // The order matters: members are destroyed last to first, so renderer_ frees its textures before
  // target_ goes, and target_ goes before its window.
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> target_;
  Renderer renderer_;
  InputOverlay input_;
  Point pointer_;
  bool touching_ = false;
  bool minimized_ = false;
  bool closed_ = false;
};

}  // namespace

int runWindow(Host& host, std::optional<int> frames) {
  const Video video;
  if (!video.hasDisplay()) {
    std::cerr << "rpg-client: there is no display to open a window on. Use --script FILE to play without one.\n";
    return EXIT_FAILURE;
  }
  GameWindow(host).run(frames);
  return EXIT_SUCCESS;
}
