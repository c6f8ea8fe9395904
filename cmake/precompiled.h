// The headers that nearly every source needs, compiled once. Sources still include what they use.
#pragma once

#include <QCoroTask>
#include <QtWidgets>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <variant>
#include <vector>
