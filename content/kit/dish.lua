-- Dishes as data: a dish is its name, its price, its main cook type and its recipe; the durations and the
-- list of cook types it needs follow from the steps.
--
--   local D = require "kit.dish"
--   return D.dish { "汉堡薯条", id = "XSF1", price = 12, main = "铁板",
--     D.step { "切番茄", "C01", "切", time = 8 },
--     D.step { "煎汉堡肉", "TB", "铁板", time = 14, D.step { "剥生菜", "C02", "切" } },   -- sub-steps first
--   }
--
-- A step is its name (which names its template), the base of its bar id and its cook type. Cut steps use
-- the vertical bar, heat and drink steps the dial, unless `bar` says otherwise. `time` is the reference
-- time with a grade-B cooker; grade A is a fifth quicker, grade C a quarter slower.
--
-- A restaurant's catalogue lists its dishes by name and grade; each row's id, sale price, main cook type
-- and container are read from the dish's recipe in `folder`, so they are written once:
--
--   return D.catalogue("DataAssets.西式菜品", { { "汉堡薯条", "FREE" }, { "三明治", "C" } })
local T = require "kit.template"
local D = {}

local kinds = { ["切"] = true, ["煮"] = true, ["油炸"] = true, ["铁板"] = true, ["烤箱"] = true, ["饮料机"] = true }

function D.step(s)
  assert(type(s[1]) == "string" and type(s[2]) == "string", "a step needs its name and its bar id")
  assert(kinds[s[3]], "a step's cook type is one of 切 煮 油炸 铁板 烤箱 饮料机, not " .. tostring(s[3]))
  local sub = {}
  for i = 4, #s do sub[#sub + 1] = s[i] end
  local t = s.time or 10
  return {
    StepName = s[1], ID = s[2], StepCookType = s[3], BarDirection = s.bar or (s[3] == "切" and "竖" or "横"),
    OptimumDuration = t, ALevelDuraiton = t * .8, BLevelDuraiton = t, CLevelDuraiton = t * 1.25,
    IngredientList = s.icons or {}, StepList = sub,
  }
end

function D.dish(d)
  assert(type(d[1]) == "string", "a dish needs its name first")
  assert(kinds[d.main], "a dish's main cook type is one of 切 煮 油炸 铁板 烤箱 饮料机")
  local steps, types, seen = {}, { d.main }, { [d.main] = true }
  local total = { OptimumDuration = 0, ALevelDuraiton = 0, BLevelDuraiton = 0, CLevelDuraiton = 0 }
  local function walk(list)
    for _, s in ipairs(list) do
      for k in pairs(total) do total[k] = total[k] + s[k] end
      if not seen[s.StepCookType] then seen[s.StepCookType] = true; types[#types + 1] = s.StepCookType end
      walk(s.StepList)
    end
  end
  for i = 2, #d do steps[#steps + 1] = d[i] end
  walk(steps)
  return T.data("Pantrovia.Cook.DishData", {
    -- A dish without a picture of its own shows its catalogue picture on its slip and its line.
    ID = d.id, DishName = d[1], DishPicture = d.picture or ("菜品/" .. d[1]), MainCookType = d.main,
    DishContainerType = d.container or "盘子", Price = d.price,
    OptimumDuration = total.OptimumDuration, ALevelDuraiton = total.ALevelDuraiton,
    BLevelDuraiton = total.BLevelDuraiton, CLevelDuraiton = total.CLevelDuraiton,
    StepList = steps, AllCookTypeList = types,
  })
end

-- A grade: what putting the dish on the day's menu costs, how many hands its card shows, and what buying
-- it on the older food menu screen costs.
local grades = { FREE = { 0, 1, 0 }, C = { 5, 1, 50 }, B = { 10, 2, 100 }, A = { 15, 3, 150 } }

function D.catalogue(folder, rows)
  local items = {}
  for _, r in ipairs(rows) do
    local name, grade = r[1], r[2]
    assert(type(name) == "string", "a catalogue row is a dish's name and its grade")
    local g = grades[grade]
    assert(g, "the grade of " .. name .. " is one of FREE C B A, not " .. tostring(grade))
    local recipe = require(folder .. "." .. name).fields
    assert(recipe and recipe.DishName == name, "the recipe " .. folder .. "." .. name .. " is not the dish " .. name)
    items[#items + 1] = { ItemName = name, ItemID = recipe.ID, MainCookType = recipe.MainCookType,
                          ContainerType = recipe.DishContainerType, ItemLevel = grade, ItemOriPrice = g[1],
                          ItemHnadNum = g[2], ItemLockPrice = g[3], ItemSailPrice = recipe.Price }
  end
  return T.data("Pantrovia.FoodItemScriptsObject", { Items = items })
end

return D
