#pragma once

// Fixed values of the catalogue.
namespace DeviceConstants {

// The smallest screen size, in inches, that the app offers for sale.
inline constexpr int SizeToSellMin = 75;

}  // namespace DeviceConstants
