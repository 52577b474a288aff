// The font each language is drawn with, its fallbacks on a machine that lacks a font package,
// and the scene's fonts following the player's language. The font folder is one of the test's
// own, so the choices are checked without depending on what the machine has installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/localisation/LanguageFonts.h"
#include "localisation/LocalisationFixture.h"
#include "support/LogLines.h"

namespace {
// Checks which font files LanguageFonts picks, against a folder whose contents each test decides
// through Install. The choices are read in two ways: by static calls that take a language ID, and
// through the component, which puts a set of fonts into scene.textFonts and replaces it when
// gameData->languageID or the announced files change. Files a test expects at first must be
// installed before the lookup or AddComponent, because the choice is made there and then. Expected
// values have the form that Name gives: file name, "#" and face number.
const char* const kAllFonts[] = {
    "truetype/noto/NotoSans-Regular.ttf", "truetype/noto/NotoSans-Bold.ttf",     "opentype/noto/NotoSansCJK-Regular.ttc",
    "opentype/noto/NotoSansCJK-Bold.ttc", "truetype/dejavu/DejaVuSans.ttf",      "truetype/dejavu/DejaVuSansMono.ttf",
    "truetype/dejavu/DejaVuSans-Bold.ttf", "truetype/wqy/wqy-microhei.ttc",
};

// The font folder is shared by the whole process, so the old one is read by the member
// initialiser, before the constructor body replaces it, and put back at the end. Without that,
// later tests would look into this test's folder. The base is built first, so folder is ready when
// fonts is worked out from it.
struct Fonts : LocalisationFixture {
    std::string previousFolder = LanguageFonts::FontFolder();
    std::filesystem::path fonts = folder.File("fonts");
    Fonts() { LanguageFonts::SetFontFolder(fonts.string()); }
    ~Fonts() override { LanguageFonts::SetFontFolder(previousFolder); }

    // Writes only the word "font", so a test can rely on a file being there but not on its opening
    // as a font. The folders are created first because ofstream does not make them and would fail
    // without a sign.
    void Install(const std::string& relative) {
        std::filesystem::create_directories((fonts / relative).parent_path());
        std::ofstream(fonts / relative) << "font";
    }
    void InstallAll() {
        for (const char* file : kAllFonts) Install(file);
    }
    // Drops the folders and keeps the face, so face 1 of opentype/noto/NotoSansCJK-Regular.ttc
    // reads NotoSansCJK-Regular.ttc#1. An empty path means that no font was found.
    std::string Name(const FontFile& file) const {
        if (file.path.empty()) return "none";
        return std::filesystem::path(file.path).filename().string() + "#" + std::to_string(file.face);
    }
};

TEST_F(Fonts, EachLanguageHasItsOwnScriptsFont) {
    InstallAll();
    struct Case {
        int32_t languageID;
        const char* text;
        const char* monospaced;
        const char* bold;
    };
    // A .ttc file holds several faces, so the CJK languages share files and differ in the face
    // number. The monospaced face is the text face plus 5, as in Korean 1 and 6 or Japanese 0 and
    // 5, while bold keeps the text face number in a file of its own.
    const Case cases[] = {
        {10, "NotoSans-Regular.ttf#0", "DejaVuSansMono.ttf#0", "NotoSans-Bold.ttf#0"},  // English
        {11, "NotoSans-Regular.ttf#0", "DejaVuSansMono.ttf#0", "NotoSans-Bold.ttf#0"},  // Russian
        {17, "NotoSans-Regular.ttf#0", "DejaVuSansMono.ttf#0", "NotoSans-Bold.ttf#0"},  // Polish
        {18, "NotoSans-Regular.ttf#0", "DejaVuSansMono.ttf#0", "NotoSans-Bold.ttf#0"},  // Ukrainian
        {25, "NotoSans-Regular.ttf#0", "DejaVuSansMono.ttf#0", "NotoSans-Bold.ttf#0"},  // Turkish
        {19, "NotoSansCJK-Regular.ttc#1", "NotoSansCJK-Regular.ttc#6", "NotoSansCJK-Bold.ttc#1"},  // Korean
        {20, "NotoSansCJK-Regular.ttc#0", "NotoSansCJK-Regular.ttc#5", "NotoSansCJK-Bold.ttc#0"},  // Japanese
        {21, "NotoSansCJK-Regular.ttc#2", "NotoSansCJK-Regular.ttc#7", "NotoSansCJK-Bold.ttc#2"},  // Simplified
        {22, "NotoSansCJK-Regular.ttc#3", "NotoSansCJK-Regular.ttc#8", "NotoSansCJK-Bold.ttc#3"},  // Traditional
        {-1, "NotoSans-Regular.ttf#0", "DejaVuSansMono.ttf#0", "NotoSans-Bold.ttf#0"},  // a damaged ID
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Name(LanguageFonts::FontForLanguage(c.languageID)), c.text) << c.languageID;
        EXPECT_EQ(Name(LanguageFonts::FontForLanguage(c.languageID, LanguageFonts::kMonospaced)), c.monospaced) << c.languageID;
        EXPECT_EQ(Name(LanguageFonts::FontForLanguage(c.languageID, LanguageFonts::kBold)), c.bold) << c.languageID;
        std::shared_ptr<const TextFonts> set = LanguageFonts::TextFontsForLanguage(c.languageID);
        // Stops the test here if a role is absent, since the lines below index the list by role.
        ASSERT_EQ(set->fonts.size(), static_cast<size_t>(LanguageFonts::kNumberOfRoles));
        EXPECT_EQ(Name(set->fonts[LanguageFonts::kText].front()), c.text) << c.languageID;
        // A text in one script (a language's own name) has that script's font in every language.
        EXPECT_EQ(Name(set->fonts[LanguageFonts::kLatinAndCyrillic].front()), "NotoSans-Regular.ttf#0") << c.languageID;
        EXPECT_EQ(Name(set->fonts[LanguageFonts::kKorean].front()), "NotoSansCJK-Regular.ttc#1") << c.languageID;
        EXPECT_EQ(Name(set->fonts[LanguageFonts::kJapanese].front()), "NotoSansCJK-Regular.ttc#0") << c.languageID;
        EXPECT_EQ(Name(set->fonts[LanguageFonts::kChineseSimplified].front()), "NotoSansCJK-Regular.ttc#2") << c.languageID;
        EXPECT_EQ(Name(set->fonts[LanguageFonts::kChineseTraditional].front()), "NotoSansCJK-Regular.ttc#3") << c.languageID;
        EXPECT_EQ(set->fonts[LanguageFonts::FontRoleOfLanguage(c.languageID)].front(),
                  set->fonts[LanguageFonts::kText].front())
            << "a language's own role is its text font: " << c.languageID;
        // Other scripts still show: a Latin language falls back on the CJK font and the other way round.
        bool cjkLanguage = c.languageID >= 19 && c.languageID <= 22;
        ASSERT_FALSE(set->fallbacks.empty());
        // IDs 19 to 22 start their fallbacks with the Latin font; the others, -1 included, start
        // with face 0 of the CJK collection.
        EXPECT_EQ(Name(set->fallbacks.front()), cjkLanguage ? "NotoSans-Regular.ttf#0" : "NotoSansCJK-Regular.ttc#0") << c.languageID;
    }
    EXPECT_EQ(CountLogLines("WARNING"), 0);
}

TEST_F(Fonts, AMissingFontIsLoggedAndTheNextOneIsUsed) {
    Install("truetype/dejavu/DejaVuSans.ttf");
    Install("truetype/wqy/wqy-microhei.ttc");
    EXPECT_EQ(Name(LanguageFonts::FontForLanguage(20)), "wqy-microhei.ttc#0");
    EXPECT_EQ(Name(LanguageFonts::FontForLanguage(12)), "DejaVuSans.ttf#0");
    Log::Clear();
    std::shared_ptr<const TextFonts> japanese = LanguageFonts::TextFontsForLanguage(20);
    EXPECT_EQ(Name(japanese->fonts[LanguageFonts::kText].front()), "wqy-microhei.ttc#0");
    // Several roles of the set want this one file, yet its absence is reported once, not once for
    // each role.
    EXPECT_EQ(CountLogLines("NotoSansCJK-Regular.ttc is missing (install fonts-noto-cjk)"), 1);
    EXPECT_EQ(CountLogLines("drawn with " + (fonts / "truetype/wqy/wqy-microhei.ttc").string()), 1);
    for (const FontFile& file : japanese->fallbacks) EXPECT_TRUE(std::filesystem::exists(file.path)) << file.path;

    // With no font at all the set is empty and says so; nothing breaks.
    std::filesystem::remove_all(fonts);
    Log::Clear();
    EXPECT_EQ(Name(LanguageFonts::FontForLanguage(10)), "none");
    // The set is still an object here, with its lists empty, so a reader has to test a list before
    // calling front() on it.
    std::shared_ptr<const TextFonts> none = LanguageFonts::TextFontsForLanguage(10);
    EXPECT_TRUE(none->fonts[LanguageFonts::kText].empty());
    EXPECT_TRUE(none->fallbacks.empty());
    EXPECT_EQ(CountLogLines("NotoSans-Regular.ttf is missing (install fonts-noto-core)"), 1);
    EXPECT_EQ(CountLogLines("drawn with no font at all"), 1);
}

TEST_F(Fonts, TheScenesFontsFollowThePlayersLanguage) {
    InstallAll();
    // The component chooses as it is added, from the languageID 10 set by the fixture, so the
    // files have to be there already.
    auto* switcher = NewSceneObject("Fonts")->AddComponent<LanguageFonts>();
    Scene& scene = app.scene();
    ASSERT_TRUE(scene.textFonts) << "chosen when created, before the first frame is drawn";
    EXPECT_EQ(Name(scene.textFonts->fonts[0].front()), "NotoSans-Regular.ttf#0");
    // Holding the old set keeps it alive, so a new set cannot take over its address and equal
    // pointers do mean the same object.
    std::shared_ptr<const TextFonts> english = scene.textFonts;
    Frames(2);
    EXPECT_EQ(scene.textFonts, english) << "the same language keeps the same set, so the back end keeps its textures";

    gameData->languageID = 21;
    Frames(1);
    EXPECT_EQ(switcher->appliedLanguageID(), 21);
    EXPECT_EQ(Name(scene.textFonts->fonts[0].front()), "NotoSansCJK-Regular.ttc#2");
    EXPECT_EQ(app.CollectFrame().fonts, scene.textFonts) << "the frame carries them to the back end";

    gameData->languageID = 13;
    Frames(1);
    EXPECT_EQ(Name(scene.textFonts->fonts[0].front()), "NotoSans-Regular.ttf#0");
}
// The page packs a small cut of the CJK collection (the language list's names) and fetches the
// full one after its first frame: the names show with the cut, nothing is logged for it, and the
// scene's fonts switch to the full collection as soon as its files are there.
TEST_F(Fonts, TheCjkStandInServesUntilTheFullFontArrives) {
    Install("truetype/noto/NotoSans-Regular.ttf");
    Install("opentype/noto/NotoSansCJK-Names.ttc");
    auto* switcher = NewSceneObject("Fonts")->AddComponent<LanguageFonts>();
    Scene& scene = app.scene();
    EXPECT_EQ(Name(scene.textFonts->fonts[LanguageFonts::kText].front()), "NotoSans-Regular.ttf#0");
    // The cut numbers its faces like the full collection, Japanese 0, Korean 1, simplified 2 and
    // traditional 3, so only the file name changes when the full one takes over.
    const struct {
        LanguageFonts::FontRole role;
        const char* standIn;
    } roles[] = {{LanguageFonts::kKorean, "NotoSansCJK-Names.ttc#1"},
                 {LanguageFonts::kJapanese, "NotoSansCJK-Names.ttc#0"},
                 {LanguageFonts::kChineseSimplified, "NotoSansCJK-Names.ttc#2"},
                 {LanguageFonts::kChineseTraditional, "NotoSansCJK-Names.ttc#3"}};
    for (const auto& r : roles) EXPECT_EQ(Name(scene.textFonts->fonts[r.role].front()), r.standIn) << r.role;

    gameData->languageID = 20;
    Frames(1);
    EXPECT_EQ(Name(scene.textFonts->fonts[LanguageFonts::kText].front()), "NotoSansCJK-Names.ttc#0");
    EXPECT_EQ(CountLogLines("WARNING"), 0) << "the stand-in is what the page meant to draw with for now";

    std::shared_ptr<const TextFonts> before = scene.textFonts;
    Frames(2);
    EXPECT_EQ(scene.textFonts, before) << "nothing changed, nothing chosen again";
    Install("opentype/noto/NotoSansCJK-Regular.ttc");
    EXPECT_TRUE(switcher->IsQuiet()) << "new files count only once they are announced";
    // The component does not notice the new file by itself, so this call has to follow the writing
    // of it; it is what ends the quiet state.
    LanguageFonts::FontFilesChanged();
    EXPECT_FALSE(switcher->IsQuiet()) << "the next frame must run to choose again";
    Frames(1);
    EXPECT_NE(scene.textFonts, before) << "a new set, so the back end reopens its fonts and redraws the texts";
    EXPECT_EQ(Name(scene.textFonts->fonts[LanguageFonts::kText].front()), "NotoSansCJK-Regular.ttc#0");
    // rfind with position 0 can match only at the start, so a result of 0 means the name begins
    // with the full collection's file name. The face is left open here.
    for (const auto& r : roles)
        EXPECT_EQ(Name(scene.textFonts->fonts[r.role].front()).rfind("NotoSansCJK-Regular.ttc#", 0), 0u) << r.role;
    EXPECT_EQ(app.CollectFrame().fonts, scene.textFonts);
    EXPECT_EQ(CountLogLines("WARNING"), 0);
}
}  // namespace
