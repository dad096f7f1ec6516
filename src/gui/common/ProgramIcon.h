#pragma once

#include <QIcon>

class DataRoot;

// The program's own icon, drawn with the skins at every size the data folder
// carries; every window shows it. A missing file leaves that size out.
QIcon programIcon(const DataRoot& data);
