// The export of a league to the statistics files the import reads
// (game/stats_files.h), so that a league can be edited in a spreadsheet and
// read back. The league is written as it stands at the start of the current
// season, whose year becomes the base year: its teams and the players of the
// league teams and the free-agent pool with their contracts, every past
// season of their histories and their expected seasons as lines without a
// year. The season in progress, the hall of fame and the college pool are
// not written. Blocking.csv holds only its header: the expected seasons
// carry every rating.
#pragma once

#include <filesystem>
#include <string>

// Writes the eleven files into the folder (made when missing); each file is
// replaced only once it is complete. False, with the reason, when a file
// cannot be written.
bool Export_Stats(const std::filesystem::path& folder, std::string& error);
