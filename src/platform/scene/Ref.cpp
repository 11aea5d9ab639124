/*
 * Reports use of an empty handle by throwing, with the pointer type's readable name, or its raw
 * name if demangling fails.
 */
#include "platform/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

void throwMissingObject(const std::type_info& pointerType) {
    // `__cxa_demangle` allocates with `malloc`, hence `std::free`.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
    throw std::logic_error(std::string("Followed an empty handle: ") +
                           (readable ? readable.get() : pointerType.name()));
}
