#pragma once

// Fixed values of the catalogue.
namespace DeviceConstants {

// The smallest screen size, in inches, that the app offers for sale.
inline constexpr int SizeToSellMin = 75;

// The screen sizes, in inches, a device may have. Below 10 inches is a phone's or a tablet's
// screen, and a set past 200 inches (4.4 m wide) fits no living room's wall; a size outside them
// is a slip in the content (a zero, a sign, a digit too many).
inline constexpr int SizeMin = 10;
inline constexpr int SizeMax = 200;

}  // namespace DeviceConstants
