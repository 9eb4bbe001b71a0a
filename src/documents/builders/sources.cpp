/*
 * Finds a window by its class name in creation order; the first match wins.
 */
#include "documents/builders/sources.h"

#include "core/form.h"

namespace documents::builders {

core::Form *Sources::form(const QString &className) const
{
    for (core::Form *f : forms) {
        if (f->className() == className)
            return f;
    }
    return nullptr;
}

} // namespace documents::builders
