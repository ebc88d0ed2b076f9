#include "core/tables/TestReflection.h"

#include "core/tables/TestReflectionClass.h"

// The first-frame look-up of the class and its field by name did nothing with
// what it found; C++ has no such look-up, so only the fill is kept.
void TestReflection::OnCreate() {
    TestReflectionClass::Tables.emplace(2, "AAA");
    TestReflectionClass::Tables.emplace(5, "Accc");
}
