#pragma once

#include <functional>
#include <optional>
#include <string>

#include "util/text.h"

/// Files and folders named by text. A folder's path ends with "/". Only `copyFile` reports a failure.
namespace tavorin::filelib {

using common::split;

enum class Overwrite { no, yes };

struct FileName {
    std::string name;
    std::string extension;
};

/// Visits the path of every file below a folder, depth first. Links to folders are not followed.
void walkDir(const std::string& folder, const std::function<void(const std::string& file)>& visit);
void mkdir(const std::string& folder);

// These two know a file name as letters or digits, a ".", and more letters or digits, straight after a "/".
/// What stands before the last such name.
std::optional<std::string> getFileParentDir(std::string_view path);
/// The first such name.
std::optional<FileName> getFileNameAndExt(std::string_view path);

bool isFileExist(const std::string& path);
void removeFile(const std::string& file);
void removeDir(const std::string& folder);
/// True also when the target exists and is kept. A failure leaves the target as it was.
bool copyFile(const std::string& source, const std::string& target, Overwrite overwrite = Overwrite::no);
void copyDir(const std::string& source, const std::string& target, Overwrite overwrite = Overwrite::no);

}  // namespace tavorin::filelib
