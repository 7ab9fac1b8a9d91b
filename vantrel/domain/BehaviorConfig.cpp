/*
 * Holds the fixed table of behaviour types and their labels, built on the first call and shared by
 * reference afterwards. The rows are not sorted by type and type 12 has none, so a type number
 * cannot serve as an index.
 */
#include "vantrel/domain/BehaviorConfig.h"

#include <utility>

namespace vantrel::domain {

BehaviorConfig::BehaviorConfig(int typeBehavior, std::string label)
    : _typeBehavior(typeBehavior), _label(std::move(label)) {}

const std::vector<BehaviorConfig>& BehaviorConfig::CONFIGS() {
  static const std::vector<BehaviorConfig> configs = {
      {1, "Выполняется цель"},   {17, "Цель в спец дропе"}, {15, "Бонус+бонус"},       {2, "Бонус создание"},
      {3, "Радиус <=3х"},        {5, "Под целью"},          {6, "Бонус+бонус цель"},  {7, "Сундук"},
      {8, "Ключи"},              {9, "Рупор"},              {10, "Постеры"},          {11, "Блокеры"},
      {13, "Цветные Ячейки"},    {16, "Чужие Цветные Ячейки"}, {14, "Чернильница"}, {4, "Случайная"},
  };
  return configs;
}

}  // namespace vantrel::domain
