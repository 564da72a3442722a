// Draws a GUI definition file through the real renderer and writes the
// presented picture as PNG, for the end-to-end rendering check.
//
//   gui_render_check <file.gui> <out.png> [frames]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/common_tick.h"
#include "app/globals.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "platform/image.h"
#include "platform/render.h"
#include "platform/window.h"

int main(int argc, char** argv) {
    // Status 2 marks a usage error; status 1 is kept for failures while running.
    if (argc < 3) {
        std::fprintf(stderr, "usage: gui_render_check <file.gui> <out.png> [frames]\n");
        return 2;
    }
    const int frames = argc > 3 ? std::atoi(argv[3]) : 10;
    platform::setWindowTitle("GUI render check");
    if (!platform::openGraphics(1024, 768, 0)) {
        std::fprintf(stderr, "gui_render_check: no window\n");
        return 1;
    }
    platform::setVirtualScreen(1024, 768);
    // tickFrameTimer advances this global frame timer each frame, so it must exist before the loop
    // starts.
    frameTimer = new TDeltaTime();
    frameTimer->SetFPS(60.0f);
    TMouse pointer;
    std::unique_ptr<TGui> gui = loadGui(argv[1]);
    for (int i = 0; i < frames; ++i) {
        platform::cls();
        tickFrameTimer();
        pointer.update();
        gui->update();
        // The update steps may leave drawing state behind, so it is reset before the GUI draws.
        platform::resetDrawState();
        gui->draw();
        // Only the last frame is marked to be kept, so the pixels read back below are that
        // frame's.
        if (i == frames - 1) platform::keepNextPresented();
        platform::flip();
    }
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    // If reading the pixels back fails, savePNG is never called.
    if (!platform::readPresentedPixels(w, h, rgba) || !platform::savePNG(argv[2], w, h, rgba)) {
        std::fprintf(stderr, "gui_render_check: could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
