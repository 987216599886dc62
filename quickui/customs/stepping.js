// The step of the value buttons of sliders: one step up or down, onto the step's grid, within a range.
.pragma library

// value + direction × step, snapped: with f the smallest power of ten for which step × f ≥ 1, n = the whole part of
// (value × f + 0.5), raised until it is a multiple of step × f; then n ÷ f, clamped into [from, to]. So 0.52 + 0.05
// gives 0.60, 0.52 − 0.05 gives 0.50 (the grid is met upward within the step).
function snapped(value, step, direction, from, to) {
    var f = 1
    while (step * f < 1)
        f *= 10
    var grid = Math.round(step * f)
    var n = Math.floor((value + direction * step) * f + 0.5)
    while (n % grid !== 0)
        ++n
    return Math.max(Math.min(from, to), Math.min(Math.max(from, to), n / f))
}
