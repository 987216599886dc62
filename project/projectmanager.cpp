/*
 * Defines the defaulted constructor and virtual destructor out of line.
 */
#include "project/projectmanager.h"

ProjectManager::ProjectManager() = default;
ProjectManager::~ProjectManager() = default;
