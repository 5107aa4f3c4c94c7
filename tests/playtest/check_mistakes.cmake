# Plants mistakes of several kinds in a copy of the data and checks it: each is told once, with its file and line, the
# check reaches its summary, nothing else is found, and it fails.
file(REMOVE_RECURSE ${COPY})
file(COPY ${DATA}/ DESTINATION ${COPY})

function(plant file from to)
  file(READ ${COPY}/${file} text)
  string(FIND "${text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} no longer holds \"${from}\"; plant the mistake elsewhere")
  endif()
  string(REPLACE "${from}" "${to}" text "${text}")
  file(WRITE ${COPY}/${file} "${text}")
endfunction()

# Two in one weapon, which every chest, list, shop and scene loads.
plant(records/weapons/melee/katana.yaml "baseDamage: 7" "baseDamge: 7")
plant(records/weapons/melee/katana.yaml "{rarity: Epic, extraValue: 3}" "{rarity: Epik, extraValue: 3}")
plant(records/weapons/melee/dagger.yaml "baseDamage: 4" "baseDamage: [4")
plant(rooms/skirmishes.yaml "#c..e..===......#" "#c..e..=Q=......#")
plant(records/buffs.yaml "buffName: _BUFF_PARRY\n" "buffName: _BUFF_PIERCING\n")
plant(templates/services/audio_manager.yaml "      - {actionType: BuyItem, audioClips: [sfx/buy_item]}\n" "")

execute_process(COMMAND ${PLAYTEST} check --data ${COPY} OUTPUT_VARIABLE output ERROR_VARIABLE errors
                RESULT_VARIABLE result)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a faulty copy:\n${output}")
endif()
set(expected
    "data/records/weapons/melee/katana.yaml:5: baseDamge: unknown key"
    "data/records/weapons/melee/katana.yaml:16: rarity: \"Epik\" is none of: Common Rare Epic Legendary"
    "data/records/weapons/melee/dagger.yaml:6: did not find expected"
    "data/rooms/skirmishes.yaml:6: grid: 'Q' in row 3 is not in the legend"
    "records/buffs/ParryBuff: buffName: _BUFF_PIERCING is records/buffs/PiercingBuff's already"
    "sound action BuyItem has no bank")
foreach(line IN LISTS expected)
  string(REPLACE "${line}" "" rest "${output}")
  string(LENGTH "${output}" all)
  string(LENGTH "${rest}" left)
  string(LENGTH "${line}" size)
  math(EXPR times "(${all} - ${left}) / ${size}")
  if(NOT times EQUAL 1)
    message(FATAL_ERROR "told ${times} times, not once: ${line}\n${output}${errors}")
  endif()
endforeach()
list(LENGTH expected count)
if(NOT output MATCHES "\n${count} findings in [^\n]+\n$")
  message(FATAL_ERROR "expected ${count} findings and the summary:\n${output}${errors}")
endif()
