// Written by tools/world_math/make_tables.py from exact integer arithmetic; do not edit.
#include "shape/world_math_tables.h"

namespace tolv {

const uint32_t kTwoOverPiBits[kTwoOverPiWords] = {
    0x00000000u, 0xa2f9836eu, 0x4e441529u, 0xfc2757d1u,
    0xf534ddc0u, 0xdb629599u, 0x3c439041u, 0xfe5163abu,
    0xdebbc561u, 0xb7246e3au, 0x424dd2e0u, 0x06492eeau,
};

const double kHalfPiParts[3] = {0x1.921fb54400000p+0, 0x1.0b4611a600000p-34, 0x1.3198a2e037073p-69};
const double kTwoOverPi = 0x1.45f306dc9c883p-1;
const Dd kHalfPi = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
const Dd kPiDd = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};

// atan(k/16), k = 0..16
const Dd kAtanSixteenths[17] = {
    {0.0, 0.0},  // atan(0/16)
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60},  // atan(1/16)
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},  // atan(2/16)
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58},  // atan(3/16)
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},  // atan(4/16)
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57},  // atan(5/16)
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},  // atan(6/16)
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56},  // atan(7/16)
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},  // atan(8/16)
    {0x1.0657e94db30d0p-1, -0x1.d5b495f6349e6p-56},  // atan(9/16)
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},  // atan(10/16)
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55},  // atan(11/16)
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},  // atan(12/16)
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57},  // atan(13/16)
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},  // atan(14/16)
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56},  // atan(15/16)
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},  // atan(16/16)
};

// 1/n!, n = 0..kInverseFactorials-1
const Dd kInverseFactorial[kInverseFactorials] = {
    {0x1.0000000000000p+0, 0.0},  // 1/0!
    {0x1.0000000000000p+0, 0.0},  // 1/1!
    {0x1.0000000000000p-1, 0.0},  // 1/2!
    {0x1.5555555555555p-3, 0x1.5555555555555p-57},  // 1/3!
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},  // 1/4!
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},  // 1/5!
    {0x1.6c16c16c16c17p-10, -0x1.f49f49f49f49fp-65},  // 1/6!
    {0x1.a01a01a01a01ap-13, 0x1.a01a01a01a01ap-73},  // 1/7!
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},  // 1/8!
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},  // 1/9!
    {0x1.27e4fb7789f5cp-22, 0x1.cbbc05b4fa99ap-76},  // 1/10!
    {0x1.ae64567f544e4p-26, -0x1.c062e06d1f209p-80},  // 1/11!
    {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83},  // 1/12!
    {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},  // 1/13!
    {0x1.93974a8c07c9dp-37, 0x1.05d6f8a2efd1fp-92},  // 1/14!
    {0x1.ae7f3e733b81fp-41, 0x1.1d8656b0ee8cbp-97},  // 1/15!
    {0x1.ae7f3e733b81fp-45, 0x1.1d8656b0ee8cbp-101},  // 1/16!
    {0x1.952c77030ad4ap-49, 0x1.ac981465ddc6cp-103},  // 1/17!
    {0x1.6827863b97d97p-53, 0x1.eec01221a8b0bp-107},  // 1/18!
    {0x1.2f49b46814157p-57, 0x1.2650f61dbdcb4p-112},  // 1/19!
    {0x1.e542ba4020225p-62, 0x1.ea72b4afe3c2fp-120},  // 1/20!
    {0x1.71b8ef6dcf572p-66, -0x1.d043ae40c4647p-120},  // 1/21!
    {0x1.0ce396db7f853p-70, -0x1.aebcdbd20331cp-124},  // 1/22!
    {0x1.761b41316381ap-75, -0x1.3423c7d91404fp-130},  // 1/23!
    {0x1.f2cf01972f578p-80, -0x1.9ada5fcc1ab14p-135},  // 1/24!
    {0x1.3f3ccdd165fa9p-84, -0x1.58ddadf344487p-139},  // 1/25!
    {0x1.88e85fc6a4e5ap-89, -0x1.71c37ebd16540p-143},  // 1/26!
    {0x1.d1ab1c2dccea3p-94, 0x1.054d0c78aea14p-149},  // 1/27!
    {0x1.0a18a2635085dp-98, 0x1.b9e2e28e1aa54p-153},  // 1/28!
    {0x1.259f98b4358adp-103, 0x1.eaf8c39dd9bc5p-157},  // 1/29!
};

// The fast series: sin r = r + r^3 (s[0] + r^2 (s[1] + ...)), s[k] = (-1)^(k+1)/(2k+3)!,
// and cos r = 1 + r^2 (c[0] + r^2 (c[1] + ...)), c[k] = (-1)^(k+1)/(2k+2)!.
const double kSinSeries[kSinTerms] = {
    -0x1.5555555555555p-3,
    0x1.1111111111111p-7,
    -0x1.a01a01a01a01ap-13,
    0x1.71de3a556c734p-19,
    -0x1.ae64567f544e4p-26,
    0x1.6124613a86d09p-33,
    -0x1.ae7f3e733b81fp-41,
};
const double kCosSeries[kCosTerms] = {
    -0x1.0000000000000p-1,
    0x1.5555555555555p-5,
    -0x1.6c16c16c16c17p-10,
    0x1.a01a01a01a01ap-16,
    -0x1.27e4fb7789f5cp-22,
    0x1.1eed8eff8d898p-29,
    -0x1.93974a8c07c9dp-37,
    0x1.ae7f3e733b81fp-45,
};

// 1/(2n+1), n = 0..kInverseOdds-1
const Dd kInverseOdd[kInverseOdds] = {
    {0x1.0000000000000p+0, 0.0},  // 1/1
    {0x1.5555555555555p-2, 0x1.5555555555555p-56},  // 1/3
    {0x1.999999999999ap-3, -0x1.999999999999ap-57},  // 1/5
    {0x1.2492492492492p-3, 0x1.2492492492492p-57},  // 1/7
    {0x1.c71c71c71c71cp-4, 0x1.c71c71c71c71cp-58},  // 1/9
    {0x1.745d1745d1746p-4, -0x1.745d1745d1746p-59},  // 1/11
    {0x1.3b13b13b13b14p-4, -0x1.3b13b13b13b14p-58},  // 1/13
    {0x1.1111111111111p-4, 0x1.1111111111111p-60},  // 1/15
    {0x1.e1e1e1e1e1e1ep-5, 0x1.e1e1e1e1e1e1ep-61},  // 1/17
    {0x1.af286bca1af28p-5, 0x1.af286bca1af28p-59},  // 1/19
    {0x1.8618618618618p-5, 0x1.8618618618618p-59},  // 1/21
    {0x1.642c8590b2164p-5, 0x1.642c8590b2164p-60},  // 1/23
    {0x1.47ae147ae147bp-5, -0x1.eb851eb851eb8p-61},  // 1/25
    {0x1.2f684bda12f68p-5, 0x1.2f684bda12f68p-59},  // 1/27
};

}  // namespace tolv
