// A second, independent reader and writer of the game's save files: the runtime's BinaryFormatter.
//   print FILE        reads a save file and prints every member, one "name=value" line each
//   resave IN OUT     reads IN, changes a few members (see Change) and writes OUT
//   copy IN OUT       reads IN and writes it again unchanged
//   sample OUT        writes a record built here from nothing (see Sample)
// Values print as the game's test prints them: strings quoted with bytes outside printable ASCII
// as \xHH of their UTF-8, floats as the hex of their bits, arrays in brackets, null as null.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public static class SaveInterop
{
    public static int Main(string[] args)
    {
        try
        {
            if (args.Length == 2 && args[0] == "print")
            {
                Console.Out.Write(Describe(Read(args[1])));
                return 0;
            }
            if (args.Length == 3 && args[0] == "resave")
            {
                SerializedGameData data = Read(args[1]);
                Change(data);
                Write(data, args[2]);
                return 0;
            }
            if (args.Length == 3 && args[0] == "copy")
            {
                Write(Read(args[1]), args[2]);
                return 0;
            }
            if (args.Length == 2 && args[0] == "sample")
            {
                Write(Sample(), args[1]);
                return 0;
            }
            Console.Error.WriteLine("usage: print FILE | resave IN OUT | copy IN OUT | sample OUT");
            return 2;
        }
        catch (Exception failure)
        {
            Console.Error.WriteLine(failure.ToString());
            return 1;
        }
    }

    static SerializedGameData Read(string path)
    {
        using (FileStream stream = File.OpenRead(path))
        {
            object read = new BinaryFormatter().Deserialize(stream);
            if (stream.Position != stream.Length) throw new InvalidDataException("bytes after the record");
            return (SerializedGameData)read;
        }
    }

    static void Write(SerializedGameData data, string path)
    {
        using (FileStream stream = File.Create(path)) new BinaryFormatter().Serialize(stream, data);
    }

    // What "resave" changes; the game's test expects exactly these changes.
    static void Change(SerializedGameData data)
    {
        data.goldInPosession += 1000;
        data.listOfUnlockedAlchemyRecipes.Add("FromMono");
        data.arrayOfContractMonsterTypesForEachLevel[3] = null;
        data.arrayOfContractMonsterTypesForEachLevel[4] = data.arrayOfContractMonsterTypesForEachLevel[0];
        data.characterSkinUnlocked[19, 14] = !data.characterSkinUnlocked[19, 14];
        data.generalFloatArray[1] = -0.125f;
    }

    // The record "sample" writes; the game's test expects exactly these values.
    static SerializedGameData Sample()
    {
        SerializedGameData d = new SerializedGameData();
        d.gameVersion = null;
        d.goldInPosession = 9000000000L;
        d.goldGeneratedInMainMenu = -3;
        d.firstLaunch = true;
        d.soundLevelFromZeroToOne = 0.5f;
        d.musicLevelFromZeroToOne = 0.1f;
        d.languageID = 18;
        d.quality = 2;
        d.shouldShowTutorial = false;
        d.listOfUnlockedAlchemyRecipes = new List<string>();
        d.listOfUnlockedAlchemyRecipes.Add("Sword2");
        d.listOfUnlockedAlchemyRecipes.Add("Gellyfish1");
        d.listOfUnlockedAlchemyRecipes.Add("Sword2");
        string rat = "Rat" + 1;
        d.arrayOfContractMonsterTypesForEachLevel = new string[20];
        d.arrayOfContractMonsterTypesForEachLevel[0] = rat;
        d.arrayOfContractMonsterTypesForEachLevel[2] = rat;
        d.arrayOfContractMonsterTypesForEachLevel[5] = "Dragon\u00e9";
        d.arrayOfContractMaxNumberOfMonstersForEachLevel = new int[] { 5, 10 };
        d.arrayOfContractMonsterKillProgressForEachLevel = new int[20];
        d.arrayOfContractMonsterKillProgressForEachLevel[1] = 7;
        d.rewardForCurrentContract = null;
        d.characterUnlocked = new bool[] { true, false, true };
        d.characterLevel = new int[20];
        d.characterActiveSkin = new int[20];
        d.characterSkinUnlocked = new bool[20, 15];
        d.characterSkinUnlocked[0, 0] = true;
        d.characterSkinUnlocked[3, 7] = true;
        d.characterSelected = 2;
        d.characterHighScore = new int[20];
        d.characterHighScore[2] = 345;
        d.powerUnlocked = new bool[20];
        d.powerIsSelected = new bool[20];
        d.powerLevels = new int[20];
        d.levelHighScore = new int[60];
        d.levelIsUnlocked = new bool[60];
        d.levelIsUnlocked[0] = true;
        d.levelIsUnlocked[1] = true;
        d.generalBool2 = true;
        d.generalIntArray = new int[25];
        d.generalIntArray[24] = int.MinValue;
        d.generalFloat3 = float.MaxValue;
        d.generalFloatArray = new float[20];
        d.secondsPlayedSinceFirstLaunch = 1234.5f;
        d.gameLaunches = long.MaxValue;
        d.achievementUnlocked = new bool[50];
        d.achievementProgress = new int[50];
        d.achievementProgress[49] = 49;
        return d;
    }

    static string Describe(SerializedGameData data)
    {
        StringBuilder text = new StringBuilder();
        foreach (FieldInfo field in typeof(SerializedGameData).GetFields(BindingFlags.Public | BindingFlags.Instance))
            text.Append(field.Name).Append('=').Append(Value(field.GetValue(data))).Append('\n');
        return text.ToString();
    }

    static string Value(object value)
    {
        if (value == null) return "null";
        if (value is string) return Quoted((string)value);
        if (value is bool) return (bool)value ? "true" : "false";
        if (value is int) return ((int)value).ToString(System.Globalization.CultureInfo.InvariantCulture);
        if (value is long) return ((long)value).ToString(System.Globalization.CultureInfo.InvariantCulture);
        if (value is float) return "f" + BitConverter.ToUInt32(BitConverter.GetBytes((float)value), 0).ToString("X8");
        if (value is bool[,])
        {
            bool[,] grid = (bool[,])value;
            StringBuilder cells = new StringBuilder();
            for (int i = 0; i < grid.GetLength(0); i++)
                for (int j = 0; j < grid.GetLength(1); j++) cells.Append(grid[i, j] ? '1' : '0');
            return "[" + grid.GetLength(0) + "x" + grid.GetLength(1) + ":" + cells + "]";
        }
        if (value is System.Collections.IEnumerable)
        {
            List<string> items = new List<string>();
            foreach (object item in (System.Collections.IEnumerable)value) items.Add(Value(item));
            return "[" + string.Join(",", items.ToArray()) + "]";
        }
        throw new InvalidDataException("no printed form for " + value.GetType());
    }

    static string Quoted(string text)
    {
        StringBuilder quoted = new StringBuilder("\"");
        foreach (byte b in new UTF8Encoding(false, true).GetBytes(text))
        {
            if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\') quoted.Append((char)b);
            else quoted.Append("\\x").Append(b.ToString("X2"));
        }
        return quoted.Append('"').ToString();
    }
}
