// What SDL 2.26's web code expects of emscripten's JavaScript library beyond what Debian's
// emscripten 3.1.6 provides: dynCall kept in the output (its audio callback calls it), and
// autoResumeAudioContext (newer emscripten's), here handing the context to the page's script,
// which resumes it on the first touch. The game calls gloamvat_sdl_glue once so both are linked.
mergeInto(LibraryManager.library, {
  $autoResumeAudioContext: function (context) {
    if (Module['gloamvatSoundContext']) Module['gloamvatSoundContext'](context);
  },
  gloamvat_sdl_glue__deps: ['$dynCall', '$autoResumeAudioContext'],
  gloamvat_sdl_glue: function () {},
});
