-- Food that only chars: the pasta and the basil of the baked pasta, nearly black, in blotches from their
-- thin parts, when left in the oven.
return { shader = "Food/Blend", colors = { _BurnColor = { .038, .03, .028, 1 } } }
