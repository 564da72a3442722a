// Short flashes of light at fixed spots of a picture: the glints of the main
// menu and of the cup screen. Every live flash sits in one application-wide
// list; a flash brightens, fades, grows meanwhile and leaves the list when its
// animation ends. The spots come from "data/spots.dat"; without spots no flash
// is ever made.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "effects/effect_list.h"
#include "gui/dim.h"
#include "platform/image.h"

class TFlashEffect : public EffectListItem<TFlashEffect> {
public:
    virtual ~TFlashEffect() = default;

    int x = 0, y = 0;  // the flash picture's handle point
    float a = 0.5f;    // drives the opacity (sin 90 a)
    float da = 1.1f;   // target of a
    float s = 0.0f;    // current scale
    float ds = 0.0f;   // target scale
    int time = 0;      // clock (ms) at which it starts; before it, it neither moves nor shows

    virtual void draw();
    virtual void update();
    // Leaves the list of flashes.
    virtual void destroy();

    // Reads the spots and, when there are any, the flash picture.
    static void setup();
    // Reads the spots of a spots file; a missing file is reported once and
    // leaves no spot.
    static void loadSpots(const std::string& path);
    static void drawAll();
    static void updateAll();
    // A new flash at a random spot, starting `delay` ms from now. Nothing
    // without spots.
    static void CreateFlash(int delay);
    // A random spot, or nothing when there is none.
    static std::optional<TDim> getRandomSpot();
    // The rhythm the screens with flashes keep: when `nextFlash` has passed, a
    // flash is made to start within the next `interval` ms and the next one is
    // due `interval` ms from now; then every flash moves.
    static void updateScheduled(int& nextFlash, int interval);
};

extern std::vector<TDim> flashSpots;        // in file order
extern EffectList<TFlashEffect> flashList;  // the live flashes
extern platform::ImageRef flashImage;       // handle at (85, 96)
