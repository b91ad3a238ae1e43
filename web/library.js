// JS library pieces the game links: the toolchain's helpers that SDL's browser audio calls
// from its inline JS (they are only kept when something asks for them).
mergeInto(LibraryManager.library, {
  fw_keep_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  fw_keep_sdl_helpers: function () {}
});
