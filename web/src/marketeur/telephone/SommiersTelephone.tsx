// The sommiers on the phone: with a sommier in the address, the desktop list and its detail laid out for the
// phone, the detail brought into view once drawn; otherwise a card per product with its open sommiers, those
// in gap with the SGP first, and the tile of the latest SGP position. The worker answers the cards.
import { useEffect } from 'react';
import { Pastille } from '../../design';
import { Carte, Ligne, LigneAlerte, TitreCache, Tuile } from '../../design/telephone';
import { useLectureSuivie } from '../../donnees/lectures';
import { EcranDuBureau } from '../../socle/coques';
import { aujourdhui } from '../../socle/horloge';
import { useParametre } from '../../socle/listes';
import { M } from '../adresses';
import { useAbonne } from '../lectures/reglages';
import { ListeSommiers } from '../sommiers/ListeSommiers';
import { lectureDesSommiersAuTelephone } from '../sommiers/lectures';
import { SOMMIERS } from '../sommiers/textes';

/** The display frames the desktop detail is looked for in before the wait stops. */
const IMAGES_D_ATTENTE = 40;

export function SommiersTelephone() {
  const [sommier] = useParametre('sommier');
  return sommier ? <SommiersDuBureau /> : <SommiersParProduit />;
}

function SommiersDuBureau() {
  useEffect(() => {
    let image = 0;
    let demande = 0;
    const chercher = () => {
      const detail = document.querySelector('.detail-du-sommier');
      if (detail) detail.scrollIntoView({ block: 'start' });
      else if (++image < IMAGES_D_ATTENTE) demande = requestAnimationFrame(chercher);
    };
    demande = requestAnimationFrame(chercher);
    return () => cancelAnimationFrame(demande);
  }, []);
  return (
    <EcranDuBureau>
      <ListeSommiers />
    </EcranDuBureau>
  );
}

function SommiersParProduit() {
  const [produit] = useParametre('produit');
  const { valeur: liste, pret } = useLectureSuivie(lectureDesSommiersAuTelephone(useAbonne(), produit ?? '', aujourdhui()));
  return (
    <div className="sommiers-telephone" aria-busy={!pret}>
      <TitreCache titre={SOMMIERS} />
      {liste?.cartes.map((carte) => (
        <Carte key={carte.produit} titre={carte.titre} nombre={carte.nombre}>
          {carte.sommiers.map((s) => (
            <Ligne
              key={s.id}
              titre={s.titre}
              sous={s.sous}
              pastille={
                <Pastille ton={s.pastille.ton} icone={s.pastille.icone}>
                  {s.pastille.libelle}
                </Pastille>
              }
              vers={M.sommiersChoisis({ sommier: s.id })}
            />
          ))}
        </Carte>
      ))}
      {liste?.sgp && (
        <Tuile couleur={liste.sgp.alerte ? 'er' : 'ok'} titre={liste.sgp.titre} vers={M.situationSgp}>
          {liste.sgp.alerte ? <LigneAlerte>{liste.sgp.alerte}</LigneAlerte> : <span className="tuile-sous">{liste.sgp.phrase}</span>}
        </Tuile>
      )}
    </div>
  );
}
