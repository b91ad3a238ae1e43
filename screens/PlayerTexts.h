// Every line the game's code shows the player, in one place so the language tables can take
// them over whole. Template texts (titles, button labels) live in the templates.
#pragma once
#include <string>

namespace game::texts {

// "12 / 300": levels passed out of all, under Play and at the top of the level grid.
inline std::string Progress(int passed, int total) {
    return std::to_string(passed) + " / " + std::to_string(total);
}
// A press on a locked cell of the level grid.
inline std::string LevelLocked(int level, int frontier) {
    return "Level " + std::to_string(level) + " is locked: solve level " +
           std::to_string(frontier) + " first";
}
// The rewarded video was closed before its end.
inline const char* kNoRewardClosedEarly = "No reward: the video was closed early";

// The share sheet's targets.
inline std::string PictureSaved(const std::string& path) { return "Saved to " + path; }
inline std::string PictureNotSaved(const std::string& why) { return "Could not save the picture: " + why; }
inline std::string PathCopied(const std::string& path) { return "Copied the location: " + path; }
inline const char* kCaptionCopied = "Copied the caption";
inline const char* kNothingToCopy = "Could not copy: no clipboard here";
inline const char* kPictureOpened = "Opening the picture";
inline const char* kPictureNotOpened = "Could not open the picture";

}  // namespace game::texts
