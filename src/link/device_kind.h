#pragma once

namespace veltrix {

// The kinds of device on the air, numbered as the device table keeps them in nKind: a refresh unit
// ("VNU"), an exhaust box ("EXH"), a heating/cooling unit ("HKC"); None is a record never heard from
// (or cleared by "Clear All").
enum class DeviceKind : int { None = 0, Ref = 1, Exh = 2, Hkc = 3 };

} // namespace veltrix
