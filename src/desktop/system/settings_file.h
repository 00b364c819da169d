// Reads the deployment settings: the shipped settings.json, overridden member by member by one in the data folder.
// A file with a fault in it is one logged error, counts for nothing and is left as it is.
#pragma once

#include "platform/deployment.h"
#include "platform/files.h"

#include <filesystem>

namespace corvanta {

DeploymentSettings LoadDeploymentSettings(const std::filesystem::path& assetFolder, Files& files);

} // namespace corvanta
