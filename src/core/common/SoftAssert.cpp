#include "core/common/SoftAssert.h"

#include <QDebug>

namespace softassert {

namespace {

FailureHandler& handler()
{
    static FailureHandler installed;
    return installed;
}

} // namespace

void setFailureHandler(FailureHandler handler_)
{
    handler() = std::move(handler_);
}

void failed(const char* condition, const char* file, int line)
{
    qCritical("SOFT ASSERT: \"%s\" in %s:%d", condition, file, line);
    if (handler())
        handler()(condition, file, line);
}

} // namespace softassert
