#pragma once
#include <QIcon>

// The tool's icon, from the resources of its window library.
QIcon IconaDravik();
