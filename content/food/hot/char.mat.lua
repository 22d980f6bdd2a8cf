-- Food that only chars: the pasta and the basil of the baked pasta, near-black when left in the oven.
return { shader = "Food/Blend", colors = { _BurnColor = { .05, .04, .04, 1 } } }
