#include "app/WindowFactory.h"

#include "platform/Backend.h"

std::unique_ptr<Backend> CreateWindowBackend(Engine&, const AppOptions&, std::string& error) {
    error = "this build has no window front end yet; run with --headless";
    return nullptr;
}
