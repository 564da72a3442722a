#include "sound/sound_catalogue.h"

#include <string>

#include "app/numbers.h"
#include "app/reports.h"
#include "app/strings.h"
#include "platform/files.h"
#include "platform/system.h"

namespace {

// The count under "globalSnd::" + key, kept within the reader's limit.
int entryCount(const TRCMFile& file, const std::string& key) {
    const std::string path = "globalSnd::" + key;
    return clampCount(floatToInt(file.getFloat(path)), kMostCatalogueEntries, path);
}

// "globalSnd::" + group + i + "::" — the prefix of the keys of entry i.
std::string entryPath(const std::string& group, int i) { return "globalSnd::" + group + std::to_string(i) + "::"; }

// Effects and commentary lines share their shape; lines add a category.
SoundList readSoundEntries(const TRCMFile& file, const std::string& countKey, const std::string& group,
                           bool withCategory) {
    SoundList list;
    const int count = entryCount(file, countKey);
    list.reserve(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i) {
        const std::string p = entryPath(group, i);
        auto s = std::make_shared<TSoundData>();
        s->id = file.getString(p + "id");
        s->url = file.getString(p + "url");
        if (withCategory) s->typ = upperCase(file.getString(p + "typ"));
        list.push_back(std::move(s));
    }
    return list;
}

}  // namespace

MusicList readMusicEntries(const TRCMFile& file) {
    MusicList list;
    const int count = entryCount(file, "musics");
    list.reserve(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i) {
        const std::string p = entryPath("music", i);
        auto m = std::make_shared<TMusicData>();
        m->id = file.getString(p + "id");
        m->loop = floatToInt(file.getFloat(p + "loop"));
        m->url = file.getString(p + "url");
        // Pieces are loaded when first played; a missing one is named now.
        if (platform::pathKind(m->url) != platform::PathKind::FILE) reportBadFile("sound", m->url);
        list.push_back(std::move(m));
    }
    return list;
}

SoundList readEffectEntries(const TRCMFile& file) { return readSoundEntries(file, "sounds", "snd", false); }

SoundList readCommentEntries(const TRCMFile& file) { return readSoundEntries(file, "comments", "com", true); }
