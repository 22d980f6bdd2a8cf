-- 客人7男, a guest of the inn who comes with its package: the dog in its yukata.
return require("kit.template").template(require "cast.customers.template"("客人7男", "cast/customers/japaneserestaurant/dog"))
