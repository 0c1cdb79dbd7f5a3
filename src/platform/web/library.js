// JavaScript the game links in (emcc --js-library): emscripten helpers that SDL's browser code
// calls by name and that would otherwise be left out of the page.
mergeInto(LibraryManager.library, {
  // SDL's audio waits for the player's first touch or key with autoResumeAudioContext.
  lb_web_keep_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  lb_web_keep_helpers: function () {},
});
