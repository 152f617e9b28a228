#!/usr/bin/env python3
"""Writes functions.ref, the reference table of the accuracy test.

Each argument is a 64-bit binary value (as the calculator holds it), written exactly as a
hexadecimal float. Each value is computed at 50 significant digits with mpmath and written
with 25. The tolerance column says how many units of the 18th significant digit the result
may be off: 1, or 2 where rounding the argument to 64 bits (half a unit in its last place)
already moves the exact value by a unit or more, as the derivative tells.

Run once; the table is kept with the sources:  python3 make-reference.py > functions.ref
"""
import random
import sys

import mpmath
from mpmath import mp, mpf

mp.dps = 50
rng = random.Random(20261213)

PI = mp.pi


def to64(x):
    """The 64-bit binary value nearest to x: (mantissa, exponent) with x = m * 2**e."""
    x = mpf(x)
    if x == 0:
        return 0, 0
    m, e = mpmath.frexp(x)  # x = m * 2**e, 0.5 <= |m| < 1
    mant = int(mpmath.nint(m * mpf(2) ** 64))
    e -= 64
    if abs(mant) == 1 << 64:
        mant //= 2
        e += 1
    return mant, e


def value64(me):
    m, e = me
    return mpf(m) * mpf(2) ** e


def hexfloat(me):
    m, e = me
    if m == 0:
        return "0x0p+0"
    sign = "-" if m < 0 else ""
    return "%s0x%xp%+d" % (sign, abs(m), e)


def half_ulp(me):
    m, e = me
    if m == 0:
        return mpf(0)
    return mpf(2) ** (e - 1)


def unit18(v):
    """One unit of the 18th significant digit of v."""
    if v == 0:
        return mpf(10) ** -4950
    return mpf(10) ** (int(mpmath.floor(mpmath.log10(abs(v)))) - 17)


def arg(x):
    return to64(x)


def rand_uniform(a, b):
    return arg(mpf(rng.uniform(a, b)) + mpf(rng.getrandbits(40)) * mpf(2) ** -100)


def rand_logmag(lo, hi, signed=False):
    """A value with a random magnitude between 10**lo and 10**hi and all 64 bits random."""
    x = mpf(10) ** mpf(rng.uniform(lo, hi))
    m, e = to64(x)
    m = (m & ~((1 << 24) - 1)) | rng.getrandbits(24) | (1 << 63)
    if signed and rng.random() < 0.5:
        m = -m
    return m, e


def deg(x):
    return x * PI / 180


def grad(x):
    return x * PI / 200


ANGLE_IN = {"rad": lambda x: x, "deg": deg, "gra": grad}
ANGLE_OUT = {"rad": lambda x: x, "deg": lambda x: x * 180 / PI, "gra": lambda x: x * 200 / PI}

rows = []


def emit(name, mode, args, f):
    """One row: f takes the exact argument values; sensitivity from its partial derivatives."""
    vals = [value64(a) for a in args]
    v = f(*vals)
    u = unit18(v)
    shift = mpf(0)
    for i, a in enumerate(args):
        h = half_ulp(a)
        if h == 0:
            continue

        def fi(t, i=i):
            w = list(vals)
            w[i] = t
            return f(*w)

        d = mpmath.diff(fi, vals[i], h=h / 1024) if True else 0
        shift += abs(d) * h
    tol = 2 if shift >= u else 1
    rows.append("%s %s %s %s %d" % (name, mode, " ".join(hexfloat(a) for a in args),
                                    mpmath.nstr(v, 25, min_fixed=1, max_fixed=0), tol))


def emit_many(name, mode, f, gens, n):
    for _ in range(n):
        emit(name, mode, [g() for g in gens], f)


N = 40

# Circular functions and their inverses in the three angle modes.
for mode, span in (("rad", 20), ("deg", 720), ("gra", 800)):
    ain = ANGLE_IN[mode]
    aout = ANGLE_OUT[mode]
    for name, f in (("sin", mpmath.sin), ("cos", mpmath.cos), ("tan", mpmath.tan)):
        emit_many(name, mode, lambda x, f=f: f(ain(x)), [lambda: rand_uniform(-span, span)], N)
        emit_many(name, mode, lambda x, f=f: f(ain(x)), [lambda: rand_logmag(-12, 0, True)], 8)
        emit_many(name, mode, lambda x, f=f: f(ain(x)), [lambda: rand_logmag(2, 8, True)], 8)
    for name, f in (("arcsin", mpmath.asin), ("arccos", mpmath.acos)):
        emit_many(name, mode, lambda x, f=f: aout(f(x)), [lambda: rand_uniform(-1, 1)], N)
        emit_many(name, mode, lambda x, f=f: aout(f(x)), [lambda: rand_logmag(-15, 0, True)], 8)
        for k in (3, 10, 20, 40, 60):
            for s in (1, -1):
                emit(name, mode, [arg(s * (1 - mpf(2) ** -k))], lambda x, f=f: aout(f(x)))
    emit_many("arctan", mode, lambda x: aout(mpmath.atan(x)), [lambda: rand_logmag(-12, 12, True)], N)

# Hyperbolic functions and their inverses.
for name, f in (("sinh", mpmath.sinh), ("cosh", mpmath.cosh), ("tanh", mpmath.tanh)):
    emit_many(name, "rad", f, [lambda: rand_uniform(-50, 50)], N)
    emit_many(name, "rad", f, [lambda: rand_logmag(-20, 0, True)], 10)
    emit_many(name, "rad", f, [lambda: rand_uniform(-11350, 11350)], 10)
for x in (12000, -12000, 11356, 1e5, 1e300):
    emit("tanh", "rad", [arg(x)], mpmath.tanh)
emit_many("arsinh", "rad", mpmath.asinh, [lambda: rand_logmag(-20, 4900, True)], N)
emit_many("arsinh", "rad", mpmath.asinh, [lambda: rand_uniform(-30, 30)], 10)
emit_many("arcosh", "rad", mpmath.acosh, [lambda: arg(1 + value64(rand_logmag(-18, 4900)))], N)
emit_many("artanh", "rad", mpmath.atanh, [lambda: rand_uniform(-1, 1)], N)
emit_many("artanh", "rad", mpmath.atanh, [lambda: rand_logmag(-20, -1, True)], 10)
for k in (10, 30, 60):
    emit("artanh", "rad", [arg(1 - mpf(2) ** -k)], mpmath.atanh)

# Logarithms and exponentials.
# log and lg2 count values below 5e-3240 as zero ("Value must be > 0"); ln takes them all.
emit_many("log", "rad", mpmath.log10, [lambda: rand_logmag(-3200, 4900)], N)
emit_many("ln", "rad", mpmath.ln, [lambda: rand_logmag(-4900, 4900)], N)
emit_many("lg2", "rad", lambda x: mpmath.log(x, 2), [lambda: rand_logmag(-3200, 4900)], N)
for name, f in (("log", mpmath.log10), ("ln", mpmath.ln), ("lg2", lambda x: mpmath.log(x, 2))):
    emit_many(name, "rad", f, [lambda: arg(1 + value64(rand_logmag(-18, -1, True)))], 10)
emit_many("10^x", "rad", lambda x: mpf(10) ** x, [lambda: rand_uniform(-4900, 4900)], N)
emit_many("10^x", "rad", lambda x: mpf(10) ** x, [lambda: rand_uniform(-3, 3)], 10)
emit_many("e^x", "rad", mpmath.exp, [lambda: rand_uniform(-11300, 11300)], N)
emit_many("e^x", "rad", mpmath.exp, [lambda: rand_logmag(-20, 1, True)], 10)
emit_many("2^x", "rad", lambda x: mpf(2) ** x, [lambda: rand_uniform(-16000, 16000)], N)
emit_many("2^x", "rad", lambda x: mpf(2) ** x, [lambda: rand_uniform(-3, 3)], 10)

# Roots and squares.
emit_many("sqrt", "rad", mpmath.sqrt, [lambda: rand_logmag(-4900, 4900)], N)
emit_many("sqr", "rad", lambda x: x * x, [lambda: rand_logmag(-2400, 2400, True)], 10)

# Powers and roots of two operands.
emit_many("pow", "rad", lambda b, x: b ** x,
          [lambda: rand_logmag(-5, 5), lambda: rand_uniform(-20, 20)], N)
emit_many("pow", "rad", lambda b, x: b ** x,
          [lambda: rand_logmag(-1, 1), lambda: rand_uniform(-2000, 2000)], 20)
for _ in range(20):  # integral exponents, also of negative bases
    b = rand_logmag(-1, 1, True)
    n = rng.choice([rng.randint(-40, 40), rng.randint(-3000, 3000)])
    emit("pow", "rad", [b, arg(n)], lambda b, x: b ** x)
for b, n in ((3, 40), (-7, 21), (2, -100), (10, 27), (-2, 63), (1.5, 97)):
    emit("pow", "rad", [arg(b), arg(n)], lambda b, x: b ** x)
emit_many("root", "rad", lambda b, y: b ** (1 / y),
          [lambda: rand_logmag(-30, 30), lambda: rand_uniform(-10, 10)], N)
for _ in range(10):
    emit("root", "rad", [rand_logmag(-4000, 4000), arg(rng.randint(2, 9))], lambda b, y: b ** (1 / y))
for b, y in ((8, 3), (2, 2), (mpf("1e4000"), 2)):
    emit("root", "rad", [arg(b), arg(y)], lambda b, y: b ** (1 / y))
# A negative base takes the root whose exponent 1/y is an integer in 64 bits (1/(1/3) is 3).
emit("root", "rad", [arg(-27), arg(1 / mpf(3))], lambda b, y: b ** mpmath.nint(1 / y))

# The gamma family.
emit_many("gamma", "rad", mpmath.gamma, [lambda: rand_uniform(0, 171)], N)
emit_many("gamma", "rad", mpmath.gamma, [lambda: rand_uniform(171, 1754)], 20)
emit_many("gamma", "rad", mpmath.gamma, [lambda: rand_logmag(-15, 0)], 10)
emit_many("gamma", "rad", mpmath.gamma, [lambda: rand_uniform(-170, 0)], 20)
for x in (0.5, 1, 2, 3, 5, 10, 20, 27, 28, 100, 171, 172, 1000, 1754, -0.5, -1.5, -10.3):
    emit("gamma", "rad", [arg(x)], mpmath.gamma)
emit_many("lngamma", "rad", mpmath.loggamma, [lambda: rand_uniform(0, 200)], N)
emit_many("lngamma", "rad", mpmath.loggamma, [lambda: rand_logmag(2, 4900)], 20)
emit_many("lngamma", "rad", mpmath.loggamma, [lambda: rand_logmag(-15, 0)], 10)
for _ in range(20):  # negative arguments where gamma is positive: (-2k-2, -2k-1)
    k = rng.randint(0, 80)
    emit("lngamma", "rad", [rand_uniform(-2 * k - 2, -2 * k - 1)], lambda x: mpmath.log(mpmath.gamma(x)))
for x in (1, 2, 0.5, 3, 10, 171, 172, 1e10, 1 + mpf(2) ** -40, 2 - mpf(2) ** -40):
    emit("lngamma", "rad", [arg(x)], mpmath.loggamma)
emit("lngamma", "rad", [arg(-1.5)], lambda x: mpmath.log(mpmath.gamma(x)))

# The constants of the keys: each is the exact mathematical value.
for name, v in (("pi", PI), ("econst", mpmath.e), ("euler", mpmath.euler), ("phi", mpmath.phi),
                ("catalan", mpmath.catalan), ("lightspeed", mpf(299792458)),
                ("gravity", mpf("9.80665"))):
    rows.append("%s rad %s 1" % (name, mpmath.nstr(v, 25, min_fixed=1, max_fixed=0)))

print("# name angle-mode argument(s) exact-value units-of-the-18th-digit")
print("# written by make-reference.py; arguments are exact 64-bit values as hex floats")
for r in rows:
    print(r)
