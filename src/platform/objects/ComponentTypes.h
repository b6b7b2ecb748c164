#pragma once
// Names a component's class and its place in the start order. The scene file's registry is one;
// the scene asks it about every component it takes in.
#include <string>
#include <typeinfo>

class ComponentTypes {
public:
    virtual ~ComponentTypes() = default;
    // False for a class it does not know.
    virtual bool Describe(const std::type_info& type, std::string& name, int& executionOrder) const = 0;
};
