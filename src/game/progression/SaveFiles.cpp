#include "game/progression/SaveFiles.h"

#include "game/progression/GameDataDefaults.h"

std::string SaveFiles::PathOfCopy(int copy, const std::string& persistentDataPath,
                                  const std::string& applicationDataPath) {
    switch (copy) {
        case 1:
            return persistentDataPath.empty() ? "" : persistentDataPath + kGameSaveFileName;
        case 2:
            return persistentDataPath.empty() ? "" : persistentDataPath + kSpareGameSaveFileName;
        case 3:
            return applicationDataPath.empty() ? "" : applicationDataPath + kSpareGameSaveFileName;
        default:
            return "";
    }
}

bool SaveFiles::LoadCopy(const std::string& path, SerializedGameData& record, std::string& error,
                         SaveFileSystem& fileSystem) {
    if (path.empty()) {
        error = "the save folder is not known";
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!fileSystem.ReadFile(path, kMaxSaveFileBytes, bytes, error)) return false;
    SerializedGameData read;
    if (!SerializedGameData::Deserialize(bytes, read, error)) {
        error = path + ": " + error;
        return false;
    }
    GameDataDefaults::PadArraysToGameSizes(read);
    record = std::move(read);
    return true;
}

bool SaveFiles::SaveCopy(const std::string& path, const SerializedGameData& record, std::string& error,
                         SaveFileSystem& fileSystem) {
    if (path.empty()) {
        error = "the save folder is not known";
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!record.Serialize(bytes, error)) {
        error = "the record cannot be written: " + error;
        return false;
    }
    if (bytes.size() > kMaxSaveFileBytes) {
        error = "the record would take " + std::to_string(bytes.size()) + " bytes, more than a save file may";
        return false;
    }
    const std::string temporary = path + kTemporarySuffix;
    int handle = -1;
    if (!fileSystem.CreateFile(temporary, handle, error)) return false;
    std::string closeError;
    if (!fileSystem.WriteAll(handle, bytes.data(), bytes.size(), error) || !fileSystem.Flush(handle, error)) {
        fileSystem.Close(handle, closeError);
        fileSystem.Remove(temporary);
        return false;
    }
    if (!fileSystem.Close(handle, error) || !fileSystem.Rename(temporary, path, error)) {
        fileSystem.Remove(temporary);
        return false;
    }
    const size_t slash = path.rfind('/');
    fileSystem.FlushFolder(slash == std::string::npos ? "." : path.substr(0, slash));
    return true;
}

SaveFiles::LoadResult SaveFiles::LoadFirstReadable(const std::string& persistentDataPath,
                                                   const std::string& applicationDataPath,
                                                   SaveFileSystem& fileSystem) {
    LoadResult result;
    for (int copy = 1; copy <= kCopyCount; ++copy) {
        SerializedGameData record;
        std::string& error = result.errors[copy - 1];
        if (!LoadCopy(PathOfCopy(copy, persistentDataPath, applicationDataPath), record, error, fileSystem))
            continue;
        if (result.copyUsed == 0) {
            result.copyUsed = copy;
            result.record = std::move(record);
        }
    }
    return result;
}
