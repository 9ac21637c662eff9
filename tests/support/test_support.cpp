/*
 * Lets tests read the whole error log as text and start it afresh.
 */
#include "test_support.h"

#include "platform/error_log.h"

#include <fstream>
#include <sstream>

std::string Read_Log() {
    std::ifstream in(Log_File_Path());
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Clear_Log() {
    Restart_Log();
}
