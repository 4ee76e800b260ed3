// A domain sentence whose consecutive text pieces are set as one text, so that it reads, and is found,
// as the sentence it is; figures, numbers and bold words keep their own look.
import { Phrase } from '../../design';
import type { Phrase as PhraseDuDomaine } from '../../domaine';

export function PhraseLiee({ de }: { de: PhraseDuDomaine }) {
  const liee: PhraseDuDomaine = [];
  for (const morceau of de) {
    const dernier = liee.at(-1);
    if (typeof morceau === 'string' && typeof dernier === 'string') liee[liee.length - 1] = dernier + morceau;
    else liee.push(morceau);
  }
  return <Phrase de={liee} />;
}
