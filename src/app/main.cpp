#include <string>
#include <vector>

#include "app/App.h"

int main(int argc, char** argv) { return RunApp(std::vector<std::string>(argv + 1, argv + argc)); }
