#!/usr/bin/env python3
"""A generated model for the compile-cost yardstick, in the frame's form:
about 400 members (300 scalars of various types, 60 component arrays, 15
section arrays, 5 matrices, parameters and globals), 280 assignments and N
named equations of 10 to 25 operands with SIGMA lists, loops over the
component list and an integer set, parameter conditions, conditional
equations (w.cond), time derivatives and, on request, procedure calls.

    gen_model.py --eqs 600 --out DIR

writes DIR/synth.members, DIR/synth.h (the class, which only declares) and
DIR/synth.cpp (its description), the files including each other by their
own names, so the .cpp compiles with the model library's own flags. The
seed fixes the workload: the same arguments give the same model."""
import argparse
import os
import random
import sys

ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
ap.add_argument('--eqs', type=int, default=600, help='number of equations')
ap.add_argument('--calls', type=int, default=0, help='number of procedure-call statements')
ap.add_argument('--name', default='SYNTH', help='model name (the class is QZ_<name>)')
ap.add_argument('--seed', type=int, default=7)
ap.add_argument('--maxsigma', type=int, default=2, help='SIGMA lists per equation at most')
ap.add_argument('--minops', type=int, default=10, help='operands per equation at least')
ap.add_argument('--maxops', type=int, default=25, help='operands per equation at most')
ap.add_argument('--out', default='.', help='folder for the three files')
a = ap.parse_args()
if a.eqs < 1 or a.minops < 2 or a.maxops < a.minops or a.calls < 0:
    ap.error('need --eqs >= 1, 2 <= --minops <= --maxops and --calls >= 0')
R = random.Random(a.seed)
NAME = a.name
BASE = NAME.lower()

SCALAR_TYPES = ['QZ_REALVARIABLE', 'QZ_LENGTH', 'QZ_AREA', 'QZ_FLOW_MOL', 'QZ_FLOW_MASS',
                'QZ_ENTH_MOL', 'QZ_PRESSURE', 'QZ_TEMPERATURE', 'QZ_DENS_MOL_LIQ', 'QZ_DENS_MOL_VAP',
                'QZ_MOLWEIGHT', 'QZ_VELOCITY', 'QZ_FRACTION', 'QZ_HOLDUP_MOL', 'QZ_ENTHFLOW', 'QZ_VOLUME']
S_TYPES = ['QZ_MOLEFRACTION', 'QZ_FLOW_MOL', 'QZ_ENTH_MOL', 'QZ_HOLDUP_MOL', 'QZ_CONSTANT', 'QZ_NOTYPE', 'QZ_FRACTION']
I_TYPES = ['QZ_REALVARIABLE', 'QZ_FLOW_MOL', 'QZ_PRESSURE', 'QZ_LENGTH']
SI_TYPES = ['QZ_CONSTANT', 'QZ_FRACTION']
GLOBALS = ['EPS', 'G', 'KTC', 'HR_TO_S', 'C_TO_K']

# ---- members, one line each, in declaration (and registration) order
members = []
scal = []
for k in range(300):
    t = R.choice(SCALAR_TYPES); n = f'V{k:03d}'
    scal.append(n)
    members.append(f'QZ_MEMBER({t}, {n}, "Scalar member {k}")')
arrS = []
for k in range(60):
    t = R.choice(S_TYPES); n = f'AS{k:02d}'
    arrS.append(n)
    members.append(f'QZ_MEMBER(QZ_ARRAY_S<{t}>, {n}, "Component array {k}", over(ComponentList()))')
arrI = []
for k in range(15):
    t = R.choice(I_TYPES); n = f'AI{k:02d}'
    arrI.append(n)
    members.append(f'QZ_MEMBER(QZ_ARRAY_I<{t}>, {n}, "Section array {k}", over(NSEC))')
arrSI = []
for k in range(5):
    t = R.choice(SI_TYPES); n = f'ASI{k}'
    arrSI.append(n)
    members.append(f'QZ_MEMBER(QZ_ARRAY_SI<{t}>, {n}, "Matrix {k}", over(ComponentList(), NSEC))')
lparams = [f'LP{k}' for k in range(6)]
sparams = [f'SP{k}' for k in range(6)]
iparams = [f'IP{k}' for k in range(10)]
head = [f'QZ_GLOBAL(QZ_REALPARAMETER, {g})' for g in GLOBALS]
head += [f'QZ_MEMBER(QZ_INTEGERPARAMETER, {p})' for p in iparams]
head += [f'QZ_MEMBER(QZ_LOGICALPARAMETER, {p})' for p in lparams]
head += [f'QZ_MEMBER(QZ_STRINGPARAMETER, {p})' for p in sparams]
head.append('QZ_MEMBER(QZ_INTEGERSET, NSEC)')
members = head + members


# ---- expressions
def lit():
    r = R.random()
    if r < 0.8:
        return R.choice(['0.5', '1.0', '2.0', '1e-6', '3600.0', '0.001', '-0.59', '1.5', '100.0'])
    return R.choice(['1', '2', '3600'])


def leaf(ctx, allow_lit=True):
    r = R.random()
    if allow_lit and r < 0.2:
        return lit(), False
    r = R.random()
    if ctx.get('i') and r < 0.4:
        return f'{R.choice(arrS)}({ctx["i"]})', True
    if ctx.get('j') and r < 0.55:
        return f'{R.choice(arrI)}({ctx["j"]})', True
    if r < 0.6 and R.random() < 0.1:
        return R.choice(GLOBALS), True
    return R.choice(scal), True


def sigma(ctx):
    # one SIGMA over C with a 2-operand member
    if ctx.get('i'):
        body = f'{R.choice(arrS)}(c) * {R.choice(arrS)}({ctx["i"]})'
    else:
        body = f'{R.choice(arrS)}(c) * {R.choice(scal)}'
    return f'SIGMA(c, C, {body})', 2


def gen(n, ctx):
    """An expression of n operands: (text, whether it is symbolic)."""
    if n == 1:
        return leaf(ctx)
    if n >= 3 and R.random() < 0.08 and ctx.get('sigma', 0) < a.maxsigma:
        ctx['sigma'] = ctx.get('sigma', 0) + 1
        s, used = sigma(ctx)
        rest, sym = gen(n - used, ctx) if n - used >= 1 else (None, False)
        op = R.choice(['+', '-'])
        return (f'({rest} {op} {s})' if rest else s), True
    r = R.random()
    if r < 0.10:
        f = R.choice(['exp', 'ln', 'sqrt', 'sqr', 'abs'])
        t, sym = gen(n, ctx)
        if not sym:
            t, sym = leaf(ctx, allow_lit=False)
        return f'{f}({t})', True
    if r < 0.18:
        t, sym = gen(n - 1, ctx)
        if not sym:
            t, sym = leaf(ctx, allow_lit=False)
        return f'pow({t}, {R.choice(["0.5", "0.125", "-0.791", "2.0"])})', True
    k = R.randint(1, n - 1)
    l, ls = gen(k, ctx)
    rr, rs = gen(n - k, ctx)
    if not ls and not rs:
        rr, rs = leaf(ctx, allow_lit=False)
    if r < 0.26:
        f = R.choice(['max', 'min'])
        return f'{f}({l}, {rr})', True
    op = R.choice(['+', '-', '*', '/', '*', '-'])
    return f'({l} {op} {rr})', True


def equation(ctx):
    n = R.randint(a.minops, a.maxops)
    lhs, _ = leaf(ctx, allow_lit=False)
    if R.random() < 0.1:
        lhs = f'{R.choice(scal)}.DERIVATIVE() * (3600 / {R.choice(scal)})'
        n -= 3
    ctx = dict(ctx)
    body, _ = gen(max(1, n - 1), ctx)
    return f'{lhs} - {body}'


eqno = [0]


def eq(ctx, ind):
    eqno[0] += 1
    return f'{ind}w.eq({eqno[0]}, {equation(ctx)});'


condno = [0]
callno = [0]
CALLS = [
    ('QZProc_PDIVIDE', 2), ('QZProc_PSQRT', 1), ('QZProc_PLIMIT_ABS', 3), ('QZProc_PRAMP', 5),
]


def call(ind):
    callno[0] += 1
    r = R.random()
    name, ident = 1000 + callno[0], 600000000 + callno[0]
    if r < 0.3:
        return (f'{ind}w.call(procedure<QZProc_PENTH_MOLAR>({name}, {ident}).list(C), '
                f'{R.choice(scal)}, {R.choice(scal)}, {R.randint(0, 1)}, {R.choice(arrS)});')
    cls, nin = R.choice(CALLS)
    args = ', '.join(R.choice(scal) for _ in range(nin + 1))
    return f'{ind}w.call(procedure<{cls}>({name}, {ident}), {args});'


def statement(body):
    k = len(stmts) + 1
    if len(body) == 1:
        return f'  w.statement({k}, [&] {{ {body[0].strip()} }});'
    return f'  w.statement({k}, [&] {{\n' + '\n'.join(body) + '\n  });'


stmts = []
remaining = a.eqs
calls_left = a.calls
while remaining > 0:
    r = R.random()
    if calls_left > 0 and R.random() < a.calls / max(1, a.eqs / 3):
        calls_left -= 1
        stmts.append(statement([call('    ')]))
        continue
    if r < 0.25:
        body = [eq({}, '    ')]; remaining -= 1
    elif r < 0.55:
        k = min(remaining, R.randint(2, 5))
        body = ['    for (auto& i : each(C)) {'] + [eq({'i': 'i'}, '      ') for _ in range(k)] + ['    }']
        remaining -= k
    elif r < 0.65:
        k = min(remaining, R.randint(2, 4))
        body = ['    for (auto& j : each(NSEC)) {'] + [eq({'j': 'j'}, '      ') for _ in range(k)] + ['    }']
        remaining -= k
    elif r < 0.88:
        k1 = min(remaining, R.randint(2, 6)); remaining -= k1
        k2 = min(remaining, R.randint(1, 5)); remaining -= k2
        if R.random() < 0.5:
            test = f'v({R.choice(lparams)})'
        else:
            test = f'Is(v({R.choice(sparams)}), "Fair")'
        body = [f'    if ({test}) {{'] + [eq({}, '      ') for _ in range(k1)] + ['    } else {'] + \
               [eq({}, '      ') for _ in range(k2)] + ['    }']
    else:
        condno[0] += 1
        k = min(remaining, 2); remaining -= k
        then_ = eq({'i': 'i'}, '')
        else_ = eq({'i': 'i'}, '') if k == 2 else ''
        body = ['    for (auto& i : each(C))',
                f'      w.cond({condno[0]}, {R.choice(scal)} > {R.choice(GLOBALS)},',
                f'             [&] {{ {then_} }},',
                f'             [&] {{ {else_} }});']
    stmts.append(statement(body))
while calls_left > 0:  # calls the random draw left out
    calls_left -= 1
    stmts.append(statement([call('    ')]))

# ---- assignments: 280 ordinals
assigns = []
o = 0
for n in scal[:120]:
    assigns.append(f'  a.fix({o + 1}, {o + 2}, {n}, {R.choice(["1.0", "0.5", "100.0"])});')
    o += 2
for n in arrS[:30]:
    o += 1; assigns.append(f'  for (auto& c : each(C)) a({o}, {n}(c), 0.1);')
for p in iparams:
    o += 1; assigns.append(f'  a({o}, {p}, 1);')
o += 1; assigns.append(f'  a({o}, NSEC, QZ_IntSetValue(1, v(IP0)));')

NL = '\n'
members_text = f'''// The members of the generated model {NAME}, one line each.
{NL.join(members)}
'''
hdr = f'''// Generated model {NAME} for the compile-cost yardstick: {a.eqs} equations,
// {len(members)} members. Written by bench/gen_model.py; do not edit.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_{NAME} : QZ_GENERICMODEL {{
#include "{BASE}.members"
  QZ_GENERATED(QZ_{NAME}, QZ_GENERICMODEL)
}};
QZ_REFERENCES_INSTANCE(QZ_{NAME})
'''
src = f'''// Generated model {NAME}: its description. Written by bench/gen_model.py.
#include "{BASE}.h"
#include "procedures/kinprocs.h"
#include "procedures/mathprocs.h"
#include "frame/describe.h"

void QZ_{NAME}::Members(MemberWalk& m) {{
#include "{BASE}.members"
}}

void QZ_{NAME}::Assignments(Assigner& a) {{
  auto& C = ComponentList();
{NL.join(assigns)}
}}

void QZ_{NAME}::Equations(Walker& w) {{
  auto& C = ComponentList();
{NL.join(stmts)}
}}

QZ_DEFINE_MODEL({NAME}, "Model {NAME}\\tV11")
'''
os.makedirs(a.out, exist_ok=True)
for ext, text in (('members', members_text), ('h', hdr), ('cpp', src)):
    with open(os.path.join(a.out, f'{BASE}.{ext}'), 'w') as f:
        f.write(text)
print(f'{NAME}: members={len(members)} eqs={eqno[0]} statements={len(stmts)} calls={callno[0]} '
      f'conds={condno[0]} assigns={o} lines={src.count(NL)}', file=sys.stderr)
