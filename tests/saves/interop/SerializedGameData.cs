// The player record as the runtime's own serialiser sees it: the same class name, library
// ("Assembly-CSharp", built from this file alone) and members as the game's save files carry.
using System;
using System.Collections.Generic;

[Serializable]
public class SerializedGameData
{
    public string gameVersion;
    public long goldInPosession;
    public long totalGoldEarned;
    public long gemsInPosession;
    public long totalGemsEarned;
    public long goldGeneratedInMainMenu;
    public bool firstLaunch;
    public float soundLevelFromZeroToOne;
    public float musicLevelFromZeroToOne;
    public float effectsVolume;
    public float musicVolume;
    public int languageID;
    public bool languageWasChangedInMenuBefore;
    public int quality;
    public bool shouldShowTutorial;
    public bool playerHasUsedLongPressOnACard;
    public bool playerHasUsedSwipeCardByDraggingIt;
    public bool playerPressedMenuInfoButton;
    public bool shouldShowPleaseratePanel;
    public List<string> listOfUnlockedAlchemyRecipes;
    public string[] arrayOfContractMonsterTypesForEachLevel;
    public int[] arrayOfContractMaxNumberOfMonstersForEachLevel;
    public int[] arrayOfContractMonsterKillProgressForEachLevel;
    public int[] rewardForCurrentContract;
    public bool[] characterUnlocked;
    public int[] characterLevel;
    public int[] characterActiveSkin;
    public bool[,] characterSkinUnlocked;
    public int characterSelected;
    public int IDofCharacterThatIsActiveInCharacterMenu;
    public int[] characterHighScore;
    public bool[] powerUnlocked;
    public bool[] powerIsSelected;
    public int IDofPowerThatIsActiveInPowerMenu;
    public int[] powerLevels;
    public int[] levelHighScore;
    public bool[] levelIsUnlocked;
    public bool generalBool1;
    public bool generalBool2;
    public bool generalBool3;
    public bool[] generalBoolArray;
    public int generalInt1;
    public int generalInt2;
    public int generalInt3;
    public int[] generalIntArray;
    public float generalFloat1;
    public float generalFloat2;
    public float generalFloat3;
    public float[] generalFloatArray;
    public float secondsPlayedSinceFirstLaunch;
    public long gameLaunches;
    public bool[] achievementUnlocked;
    public int[] achievementProgress;
}
