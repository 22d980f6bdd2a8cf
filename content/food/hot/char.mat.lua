-- Food that only chars: the pasta and the basil of the baked pasta.
return { shader = "Food/Blend" }
