// Reading the sound catalogue, "data/globalSnd.dat": one group globalSnd
// holding the counts "musics", "sounds" and "comments" and one subgroup per
// entry ("music1", "snd1", "com1", ... numbered from 1):
//
//     globalSnd {
//         musics = 1
//         music1 {
//             id = "tabs"
//             loop = 1
//             url = "sfx/music/tabs.ogg"
//         }
//         ...
//         com1 {
//             id = "good-1"
//             typ = "GOOD"
//             url = "sfx/com/good-1.ogg"
//         }
//     }
//
// The readers build the records in file order and load nothing.
#pragma once

#include "datafile/rcm_file.h"
#include "sound/sound_data.h"

// A count beyond this is reported and cut down, so a damaged file cannot make
// the reader build millions of empty records.
inline constexpr int kMostCatalogueEntries = 1000;

// The music pieces. A piece whose file does not exist is reported as a bad
// sound file (reportBadFile) and kept (it just cannot be played).
MusicList readMusicEntries(const TRCMFile& file);
// The effects (ids and files).
SoundList readEffectEntries(const TRCMFile& file);
// The commentary lines, each with its category upper-cased in `typ`.
SoundList readCommentEntries(const TRCMFile& file);
