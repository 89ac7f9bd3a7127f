#pragma once
// The packed save data of a transfer: yes/no keys of the two stores as bits of
// integer words, numeric keys copied one by one. The same fields go up with
// "upload_gamedata" and come back in the reply of "download_gamedata".

#include <cstdint>
#include <functional>

#include "runtime/http.h"
#include "runtime/store.h"
#include "runtime/value.h"

namespace game {

class GameRoot;

// The 48 fields as form variables (without api, version and usrId). A flag is
// set when its key is loosely 1; an unset numeric key goes as 0.
rt::Http::Form PackSaveData(const rt::Store& iroiro, const rt::Store& medal);

// Writes a reply's fields into the stores, without flushing. Each value must be
// an integer in range for its field; one that is not counts as missing and
// leaves its keys as they are. A flag word sets the keys of its set bits; in
// "flags_2" the keys whose default is 1 also take a clear bit as 0.
void UnpackSaveData(const rt::Value& reply, rt::Store& iroiro, rt::Store& medal);

// The reply handler of "download_gamedata": checks the reply (with the error
// dialog), unpacks it, marks the game data as restored, flushes both stores,
// reads the root's working copies again, then goes on with the restore.
void ResDownloadGameData(GameRoot& root, const rt::Value& reply,
                         const std::function<void()>& go_on);

// download_status once the packed data has arrived.
inline constexpr int DownloadSaveData_GameData = 1;

}  // namespace game
