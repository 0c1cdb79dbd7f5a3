# Sound effects and music loops: lb_sound_gen (tools/sound_gen) renders each clip to a float WAV,
# sox normalises its peak and encodes it as mono 44.1 kHz Ogg Vorbis. One command per clip, so a
# rebuild only redoes what changed; -R keeps sox's encoder stream repeatable, so bakes are
# byte-identical.
find_program(LB_SOX sox REQUIRED)

# The effect names are the game's SOUND members, in value order.
set(LB_SOUND_EFFECTS
  ui_click_next ui_click_back ui_purchase ui_victory ui_game_over ui_wood_board ui_upgrade
  ui_equiped ui_cannot
  sfx_gun_glock sfx_gun_ak sfx_gun_ar15 sfx_gun_bazoka sfx_gun_firegun sfx_gun_gunmachine
  sfx_gun_electric sfx_gun_shotgun sfx_gun_m16 sfx_reload
  sfx_zombie_gruzz_boss sfx_zombie_gruzz_1 sfx_zombie_gruzz_2 sfx_zombie_gruzz_3
  sfx_zombie_gruzz_4 sfx_zombie_gruzz_5
  sfx_zom_attack_1 sfx_zom_attack_2 sfx_zom_attack_3 sfx_zom_attack_4 sfx_zom_attack_5
  sfx_drum sfx_zombie_ruoi_shot sfx_zom_bullet_explosion sfx_boss_shot_bullet
  sfx_boss_shot_fire sfx_boss_shot_stone sfx_throw_big_bomb sfx_throw
  sfx_explosion_grenade sfx_explosion_bigbomb sfx_explosion_freeze sfx_break
  sfx_zombie_die1 sfx_zombie_die2 sfx_zombie_die3)
set(LB_MUSIC_TRACKS music_title music_battle_1 music_battle_2 music_battle_3)

# Peaks in tenths of a dB. Effects sit at -4 dBFS: a battle stacks many of them, and the mixer's
# limiter should only catch the heaviest moments. Music peaks at -3.5 dBFS; being dense, it still
# sounds some 4 dB under a busy battle, so it carries the mood without covering the fight
# (scripts/sound-mix.sh measures both).
set(LB_SOUND_PEAK_TENTHS -40)
set(LB_MUSIC_PEAK_TENTHS -35)

set(lb_sound_wav_dir ${CMAKE_CURRENT_BINARY_DIR}/sound_wav)
set(lb_sound_outputs)
set(lb_sound_encoder ${CMAKE_CURRENT_LIST_DIR}/encode.cmake)
set(lb_sound_recipe ${CMAKE_CURRENT_LIST_DIR}/bake.cmake)

function(lb_bake_clip name folder peak quality)
  set(wav ${lb_sound_wav_dir}/${name}.wav)
  set(out ${LB_ASSET_DIR}/${folder}/${name}.ogg)
  add_custom_command(OUTPUT ${out}
    BYPRODUCTS ${wav}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${lb_sound_wav_dir} ${LB_ASSET_DIR}/${folder}
    COMMAND lb_sound_gen ${name} ${wav}
    COMMAND ${CMAKE_COMMAND} -DSOX=${LB_SOX} -DWAV=${wav} -DOGG=${out} -DPEAK_TENTHS=${peak}
            -DQUALITY=${quality} -P ${lb_sound_encoder}
    DEPENDS lb_sound_gen ${lb_sound_encoder} ${lb_sound_recipe}
    COMMENT "Baking ${folder}/${name}.ogg"
    VERBATIM)
  set(lb_sound_outputs ${lb_sound_outputs} ${out} PARENT_SCOPE)
endfunction()

foreach(name ${LB_SOUND_EFFECTS})
  lb_bake_clip(${name} sounds ${LB_SOUND_PEAK_TENTHS} 5)
endforeach()
foreach(name ${LB_MUSIC_TRACKS})
  lb_bake_clip(${name} music ${LB_MUSIC_PEAK_TENTHS} 4)
endforeach()

add_custom_target(assets_sound DEPENDS ${lb_sound_outputs})
add_dependencies(assets assets_sound)

# The baked set itself: every clip present, in the right format, at its level.
string(REPLACE ";" "\\;" lb_effects_arg "${LB_SOUND_EFFECTS}")
string(REPLACE ";" "\\;" lb_tracks_arg "${LB_MUSIC_TRACKS}")
add_test(NAME sound_assets_baked
  COMMAND ${CMAKE_COMMAND} -DSOX=${LB_SOX} -DDIR=${LB_ASSET_DIR} -DEFFECTS=${lb_effects_arg}
          -DTRACKS=${lb_tracks_arg} -DEFFECT_PEAK_TENTHS=${LB_SOUND_PEAK_TENTHS}
          -DMUSIC_PEAK_TENTHS=${LB_MUSIC_PEAK_TENTHS} -P ${CMAKE_CURRENT_LIST_DIR}/check.cmake)
