// The system registry, through the registry API: no script file, no window.

#include "RegistryWriter.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace {

// Key and value names here are ASCII.
std::wstring widen(std::string_view ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

std::string describeError(LONG code)
{
    const std::string number = "error " + std::to_string(code);
    char* text = nullptr;
    const DWORD length
        = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<char*>(&text), 0, nullptr);
    if (length == 0)
        return number;
    std::string description(text, length);
    LocalFree(text);
    // The system's texts end in a full stop and a line break; the report is one line.
    while (!description.empty() && std::string_view(" .\r\n").find(description.back()) != std::string_view::npos)
        description.pop_back();
    for (char& c : description) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return description + " (" + number + ")";
}

WriteStatus writeValue(const ClassesRootValue& value)
{
    const std::string keyName = "HKEY_CLASSES_ROOT\\" + value.subkey;
    HKEY key = nullptr;
    LONG result = RegCreateKeyExW(HKEY_CLASSES_ROOT, widen(value.subkey).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
        KEY_SET_VALUE, nullptr, &key, nullptr);
    if (result != ERROR_SUCCESS)
        return {"cannot open " + keyName + ": " + describeError(result)};
    result = RegSetValueExW(
        key, widen(value.name).c_str(), 0, REG_BINARY, value.bytes.data(), static_cast<DWORD>(value.bytes.size()));
    RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        return {"cannot set " + keyName + "\\" + value.name + ": " + describeError(result)};
    return {};
}

} // namespace

WriteStatus writeClassesRootValues(const std::vector<ClassesRootValue>& values)
{
    for (const ClassesRootValue& value : values) {
        WriteStatus status = writeValue(value);
        if (!status.ok())
            return status;
    }
    return {};
}
