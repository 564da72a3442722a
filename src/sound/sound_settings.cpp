/*
 * Reads the three volumes from the live options record, or from a default-constructed TOptions
 * while options is null.
 */
#include "sound/sound_settings.h"

#include "app/singletons.h"
#include "profiles/options.h"

namespace {

const TOptions& currentSettings() {
    static const TOptions* const defaults = new TOptions();  // never destroyed: usable at exit
    // The options pointer is checked on every call, so a record created later is picked up at
    // once.
    return options ? *options : *defaults;
}

}  // namespace

float effectsVolumeSetting() { return currentSettings().soundVol; }
float musicVolumeSetting() { return currentSettings().musicVol; }
float commentVolumeSetting() { return currentSettings().commentVol; }
