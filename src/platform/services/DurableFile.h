#pragma once
// A small file written so that a crash or a power cut leaves the old one or the new one, whole:
// a temporary file beside it, fsync, rename over it, fsync of its folder. Missing folders are
// made private to the player (0700); folders that exist keep their permissions.
#include <string>

// False with "could not <step> <file>: <reason>" in error; a temporary file is not left behind.
bool WriteFileDurably(const std::string& path, const std::string& data, std::string& error);
